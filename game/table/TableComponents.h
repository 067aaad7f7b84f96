#pragma once
// What the table adds before its templates load: the template types of the
// table screen ("GameModule"), the card ("CardView"), the suit indicator of
// a computer seat ("PlayerCardSuit"), the score pop-ups and banners
// ("FlyText", "BagPenaltyText", "NilFinesText", "RoundCompleteAnim",
// "SpadesBrokenAnima", "WinAnimation"), the table effects ("EmotionAnimation",
// "EmotionAnime", "GetExpSmall", "MedalItem"), with their handler methods, and the
// factory that gives every new card its scene object. Template parts are
// attributes named after the fields, holding paths. Call once per engine,
// after the framework's components; calling again does no harm.
namespace Korvane::Quelt {

class TableComponents {
 public:
  static void Register();
};

}  // namespace Korvane::Quelt
