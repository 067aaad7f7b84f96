#pragma once
// What the profile layer adds before its templates load: the template types of
// the settings, theme, mode ("RuleGameModeModule", the module "GameModeModule"),
// new-game, rules, quit and notice dialogs, with their handler methods. Call once per engine, after the framework's and the table's
// components; calling again does no harm.
namespace Korvane::Quelt {

class ProfileComponents {
 public:
  static void Register();
};

}  // namespace Korvane::Quelt
