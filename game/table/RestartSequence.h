#pragma once
// The throw-away-and-restart of the running match, shared by its callers: the
// mode dialog's Play and the new-game confirmation's Yes (a new game with the
// chosen rules), the settings' restart into a replayed guided game, and the
// guide's skip (an ordinary Normal match at Junior). Each caller fills a Plan
// with its differences; the steps always run in this order:
//
//   1. the interstitial of a changed game, when the strategy allows it
//   2. afterInterstitial (the confirmation's sound)
//   3. every card back under the deck object, where it stands; its tweens die
//   4. the rules of the new match into the settings, then into the running
//      match (SetRuleThisGame, which saves the settings file)
//   5. for a new game: the game-start event and the play-time reset
//   6. the old match's markers: no confirmation needed, the next scored round
//      is 0, the round history empty, and nothing left to resume
//   7. the table uncovered (when asked), the in-round dialogs closed without
//      animation and the table's mask off, in the order the plan gives
//   8. the score sheet's progress rows back in their slots
//   9. beforeStop (tweens resumed, guide windows closed, ...)
//  10. every routine of the round stopped and every delayed call cancelled
//  11. afterStop (the confirmation closes)
//  12. 0.4 s later (a delayed call made after the cancel): beforeDeal, then
//      the next deal is a fresh one, the match is over and the flow changes
//      game, so that it deals the new match.
//
// The callers' plans: the mode dialog (RuleGameModeModule::NewGamePlan) and
// the confirmation (the same, with its sound and its own close) give the chosen
// rules and newGame; the settings' guided-game restart gives Normal and Junior,
// the dialogs after the mask, the tweens resumed before the stop and the skip
// button before the deal; the guide's skip gives Normal and Junior and, instead
// of the in-round dialogs, closes its own list of windows in beforeStop (after
// the time scale and its mask fade).
//
// Nothing of the old round runs after step 10: its routines are stopped, its
// delayed calls cancelled, its cards' tweens killed, and its continuations end
// with the round scope. A kill during the 0.4 s leaves no round to resume.
#include <array>
#include <functional>
#include <optional>

namespace Korvane::Quelt {

class RestartSequence {
 public:
  struct Plan {
    // The new match's mode (GameMode), level (AiTpye) and length; a mode or
    // level out of range leaves its setting, no length leaves the length.
    int gameMode = 0;
    int aiType = 0;
    std::optional<int> roundNum;
    // A new game from the game set-up: the interstitial, the game-start event
    // and the play-time reset.
    bool newGame = false;
    // Lower GameModule.isLookingOther (the set-up dialogs; the settings dialog
    // has done so itself).
    bool lowerLookingOther = false;
    // Close the seven in-round dialogs, before the mask goes (set-up) or after (settings).
    bool closeInRoundDialogs = true;
    bool closeDialogsBeforeMask = true;
    std::function<void()> afterInterstitial;
    std::function<void()> beforeStop;
    std::function<void()> afterStop;
    std::function<void()> beforeDeal;
  };

  static constexpr float kDealDelay = 0.4f;
  // The dialogs of the bidding and the exchanges, in their closing order.
  static constexpr std::array<const char*, 7> kInRoundDialogs = {
      "BidModule_Normal", "BidModule_Part",  "BidModule_Spades", "BidModule_Gommeli",
      "SelectTrumpSuitModule", "SwapCardsModule", "RewardSwapModule"};

  static void Run(const Plan& plan);
  // The in-round dialogs off at once, without their close animations.
  static void CloseOtherModule();
  // Every card object back under the deck object, where it stands, its tweens killed.
  static void ReturnCardsToDeck();
};

}  // namespace Korvane::Quelt
