#pragma once
// The human winner's 3-5-8 exchanges ("RewardSwapModule", Fixed, from the
// second round). One button per opponent he still owes and can serve (left:
// player 1, right: player 2). He taps a card of his hand (the card input
// hands it here: one card at a time, a second tap puts it back), then a
// button: the card goes to that opponent for the opponent's highest card of
// the same suit, provided that one is at least as high; otherwise a toast says
// so and the choice stays. Each exchange lowers the count owed by one and moves
// one trick of the counters. When nothing more can be offered (or nothing could
// from the start, with a toast) the dialog closes, and 0.2 s after its buttons
// have shrunk the exchange phase goes on. Opening with something to offer
// writes the round's only snapshot. Auto-play gives what the human seat's
// computer rule would, one exchange at a time.
#include <array>
#include <memory>
#include <vector>

#include "game/ai/CardSwap.h"
#include "game/bidding/DecisionDialog.h"
#include "game/table/IRewardSwapModule.h"

namespace engine {
class Button;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Korvane::Quelt {

class CardInstance;
class PlayerInfo;

class RewardSwapModule : public DecisionDialog, public IRewardSwapModule {
 public:
  using SpritePtr = std::shared_ptr<engine::Sprite>;
  static constexpr const char* kModuleName = "RewardSwapModule";

  // Set in the template: the buttons of the exchanges with players 1 and 2,
  // and their faces [0] no card chosen, [1] a card chosen.
  engine::RectTransform* SwapToLeftBtn = nullptr;
  engine::RectTransform* SwapToRightBtn = nullptr;
  std::vector<SpritePtr> btnSprites;
  // The card of the human's hand chosen to give.
  CardInstance* selectToSwapCard = nullptr;
  // An exchange is being carried out.
  bool isOnClick = false;

  // The registered dialog, or none.
  static RewardSwapModule* Instance();
  static void OpenSwapCardsDialog();
  static void AddRewardSwapState();

  void SelectSwapCard(CardInstance* card) override;
  // The buttons' handler: the exchange with player playerID.
  void SwapToCard(int playerID);
  void OpenModuleView() override;
  void CloseThisView() override;
  // Shows the button of every exchange still possible; whether there is one.
  bool UpdateBtnState();
  // The chosen card goes to the opponent, 1 s later his card comes back; then the exchange is recorded.
  void SwapCardsAnim(CardInstance* swapCard, CardInstance* beSwapedCard, PlayerInfo* playerInfo,
                     PlayerInfo* beSwapedPlayer);
  // The two cards change hands in the model, and the counters move by one.
  void SwapCardAfterPlayers(CardInstance* swapCard, CardInstance* beSwapedCard, PlayerInfo* playerInfo,
                            PlayerInfo* beSwapedPlayer);

  // The button of the exchange with player 1 or 2.
  engine::Button* SwapButton(int playerID) const;

 protected:
  void onCreate() override;
  void onDestroy() override;
  void onUpdate() override;
  void AutoAnswer() override;

 private:
  void RefreshButtons();
  // The end of an exchange's animation.
  void RecordSwap(CardInstance* swapCard, CardInstance* beSwapedCard, PlayerInfo* playerInfo, PlayerInfo* beSwapedPlayer);

  // Auto-play's plan of this opening for players 1 and 2.
  std::array<CardSwap::Plan, 2> autoPlans_;
  std::array<bool, 2> autoPlanned_{};
};

}  // namespace Korvane::Quelt
