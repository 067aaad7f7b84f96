#pragma once
// What the profile layer adds before its templates load: the template types of
// the settings dialog ("SettingModule"), the theme page, the mode dialog
// ("RuleGameModeModule", the module "GameModeModule"), the new-game, rules, quit
// and notice dialogs, the statistics screen ("StatisticModule") and the avatar
// picker ("HeadModule" and its cells "HeadIconItem"), with their handler
// methods. Call once per engine, after the framework's and the table's
// components; calling again does no harm.
namespace Korvane::Quelt {

class ProfileComponents {
 public:
  static void Register();
};

}  // namespace Korvane::Quelt
