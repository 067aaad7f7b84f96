// The card pictures: 52 faces in each of the two sets, and the two backs.
#include "tools/art/CardArt.h"
#include "tools/art/Jobs.h"

namespace art {

void addCardJobs(std::vector<Job>& jobs) {
  for (int set = 0; set < 2; ++set) {
    bool festive = set == 1;
    for (int suit = 0; suit < 4; ++suit)
      for (int number = 14; number >= 2; --number) {
        // The ace counts as 14, so the ace of spades is "s14". The same string ends the path and
        // names the sprite; both sets use the same names, and the folder and sprite table keep
        // them apart.
        std::string name = kSuitLetter[suit] + std::to_string(number);
        // The painter is only stored here, so it captures suit, number and festive by value;
        // references would dangle once the loops end.
        jobs.push_back({std::string("Art/Cards/") + (festive ? "Festive/" : "Classic/") + name, kCardWidth,
                        kCardHeight, festive ? "CardTexture_Christmas" : "CardTexture_Normal", name, 200.f,
                        {0, 0, 0, 0},
                        [=](Canvas& c, Fonts& f) { drawCardFace(c, f, suit, number, festive); }});
      }
  }
  for (int set = 0; set < 2; ++set) {
    bool festive = set == 1;
    std::string name = festive ? "Back_Christmas" : "Back_Normal";
    jobs.push_back({"Art/Backs/" + name, kCardWidth, kCardHeight, "MultiThemeSprite", name, 200.f, {0, 0, 0, 0},
                    [=](Canvas& c, Fonts& f) { drawCardBack(c, f, festive); }});
  }
}

}  // namespace art
