#pragma once
// The guide as the rest of the game reaches it (game/core/IGuideManager.h):
// every call goes to the static GuideManager. Install registers it with the
// game core's links and names the guided game's flag to the back key.
#include "framework/tool/Singleton.h"
#include "game/core/IGuideManager.h"

namespace Korvane::Quelt {

class GuideManagerLink : public KorvaneFrame::Tool::Singleton<GuideManagerLink>, public IGuideManager {
 public:
  static void Install();

  bool shouldShowPlayGuide() const override;
  int playGuideStepIndex() const override;
  void InitGuideState(bool isNewUser) override;
  bool IsGuideEntrance() const override;
  void ShowPlayerGuide_Entrance() override;
  void ShowPlayGuide_FirstBid() override;
  void ShowPlayGuide_SelectTrump() override;
  void ShowPlayGuide_FirstScore() override;
  void ShowPlayGuide_FirstDrop() override;
  void ShowPlayGuide_FollowSuit() override;
  void ShowPlayGuide_FirstWinner() override;
  bool IsFirstTrumpGuide() const override;
  void ShowPlayGuide_FirstTrump() override;
  bool IsTrumpBrokenGuide() const override;
  void ShowPlayGuide_TrumpBroken() override;
  bool IsTutorialCompleteGuide() const override;
  void ClosePlayGuide(bool closeTip) override;
  void ReStartPlayGuide() override;
  bool ShouldShowThisTipGuide(GuideTipType tipType) const override;
  void ShowPlayGuide_Tip(GuideTipType tipType, const std::string& extraInfo) override;
  void ShowPlayGuide_SpecialTip_ForeCards(GuideTipType tipType) override;
  void CloseShowGuideTip() override;
  void SetPlayGuideStepIndex(int step) override;

 private:
  friend class KorvaneFrame::Tool::Singleton<GuideManagerLink>;
  GuideManagerLink() = default;
};

}  // namespace Korvane::Quelt
