#pragma once
// The suit indicator beside a computer seat (the component under the table
// widget "CardSuitBg{0}#", {0} = the seat): four icons showing which suits the
// seat may still hold, as far as the human can tell from the play, his own
// hand and, in Part mode, the open hand. The shared knowledge lives in
// GameConst.playerCardStateList; each component keeps a copy it draws from.
#include <array>

#include "engine/core/Component.h"

namespace engine {
class Object;
}

namespace Korvane::Quelt {

class PlayerCardSuit : public engine::Component {
 public:
  int playerID = -1;
  // Spade, heart, diamond, club; parts of the table template.
  std::array<engine::Object*, 4> cardSuitObj{};
  static constexpr std::array<int, 4> StandardCardCountArray{13, 13, 13, 13};
  std::array<std::array<bool, 4>, 4> cardSuitState{};

  // Records that this seat holds none of dropCardSuit (a CardSuit value; -1
  // records nothing), marks every suit all of whose cards are accounted for,
  // takes the copy and, when asked, draws the icons.
  void UpdateCardSuitInfo(int dropCardSuit, bool updateImageState);
  void SetAllSuitState(int suitInt);
  void UpdateCardSuitSnap();
  void UpdateCardSuitState();
  // Shows all four icons of every computer seat that has a component.
  static void Revert();

  void SetIconsActive(const std::array<bool, 4>& shown);
};

}  // namespace Korvane::Quelt
