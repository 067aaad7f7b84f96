#pragma once
// The guided first game and the one-shot tips: whether the guided game is on,
// which of its ten steps comes next, and whether tips are enabled, kept across
// runs in the preference store. The guided game is one round on the tutorial
// deck: 1 the entrance question, 2 the first bid, 3 the trump, 4 to 9 the
// explaining windows of the play, 10 the score sheet that ends it.
//
// Nothing here decides when a step is due: the game flow calls each opener at
// its moment, and the opener loads its window only while its step is current.
// The windows (and the score sheet) advance the step when they close. Tips are
// gated once each: a tip shows when tips are on, no tip window is open and it
// was never shown; its key marks it shown until the guided game is replayed.
#include <string>

#include "game/core/GameTypes.h"

namespace Korvane::Quelt {

class GuideManager {
 public:
  // The guided game is on: pending at its entrance or running.
  static inline bool shouldShowPlayGuide = true;
  static inline bool shouldShowTipGuide = true;
  // The next step, 1 to 10 (11 for an instant after the last).
  static inline int playGuideStepIndex = 1;

  // ---- The whole guide.
  // Once at start-up: a new player starts at the entrance; a player who left
  // during the guided game starts it again at the entrance, without resuming.
  static void InitGuideState(bool isNewUser);
  // The guided game is over (finished, declined or skipped); closeTip: the tips too.
  static void ClosePlayGuide(bool closeTip);
  // The guided game again from the first bid, every tip available again.
  static void ReStartPlayGuide();
  // Adds one to the step and stores it at once (the windows' and the score sheet's advance).
  static void AdvanceStep();
  // The game's own time scale, which a window that stopped the game gives back: 2 in quick game, else 1.
  static void RestoreTimeScale();

  // ---- Steps: each predicate holds while the guided game stands at its step.
  static bool IsGuideEntrance();
  static bool IsFirstBidGuide();
  static bool IsSelectTrumpGuide();
  static bool IsFirstScoreGuide();
  static bool IsFirstDropGuide();
  static bool IsFollowSuitGuide();
  static bool IsFirstWinnerGuide();
  static bool IsFirstTrumpGuide();
  static bool IsTrumpBrokenGuide();
  static bool IsTutorialCompleteGuide();
  // The entrance opens unasked (its caller tests IsGuideEntrance); the others only at their step.
  static void ShowPlayerGuide_Entrance();
  static void ShowPlayGuide_FirstBid();
  static void ShowPlayGuide_SelectTrump();
  static void ShowPlayGuide_FirstScore();
  static void ShowPlayGuide_FirstDrop();
  static void ShowPlayGuide_FollowSuit();
  static void ShowPlayGuide_FirstWinner();
  static void ShowPlayGuide_FirstTrump();
  static void ShowPlayGuide_TrumpBroken();

  // ---- Tips.
  static bool ShouldShowThisTipGuide(GuideTipType tipType);
  // Opens the tip window for the tip when it is due and marks it shown; a request
  // that is not due is dropped and the tip waits for its next occasion.
  static void ShowPlayGuide_Tip(GuideTipType tipType, const std::string& extraInfo);
  // The same for the spotlight over the table cards of the three-player modes.
  static void ShowPlayGuide_SpecialTip_ForeCards(GuideTipType tipType);
  // The long tip with one or two suits' symbols in its text, when due (tips
  // full or not), marked shown. Nothing in the game's flow asks for it.
  static void ShowPlayGuide_LongTip(GuideTipType tipType, CardSuit cardSuit);
  static void ShowPlayGuide_LongTip(GuideTipType tipType, CardSuit cardSuit0, CardSuit cardSuit1);
  // The spotlight on the table's mode and settings buttons: due outside the
  // guided game, with no tip window up and the tip unshown; opened unasked.
  // Nothing in the game's flow asks for it.
  static bool IsGameBtnGuide(GuideTipType tipType);
  static void ShowPlayGuide_GameBtn();
  static void HasShowGameBtnGuide();
  // Closes the long-tip window when it was ever loaded.
  static void CloseShowGuideTip();
  // Tips go off for good once every tip has been shown.
  static void CheckGuideTip();
  static void SetHasShowThisTip(GuideTipType tipType);
  // "TipGuide_Key_{0}_0" with the tip's member name.
  static std::string GetTipGuideKey(GuideTipType tipType);
  static void DeleteTipGuideKey(GuideTipType tipType);
  // The member name: the tip's key part and its language key ("DropBiggerCard").
  static const char* TipName(GuideTipType tipType);
  static constexpr int kTipCount = 14;

  // The state before anything is read: on, tips on, step 1.
  static void Reset();

 private:
  static bool AtStep(int step);
  static void OpenStep(bool due, const char* moduleName, bool onGuideCanvas);
};

}  // namespace Korvane::Quelt
