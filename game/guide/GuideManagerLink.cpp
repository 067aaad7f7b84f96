#include "game/guide/GuideManagerLink.h"

#include "framework/ui/UIViewController.h"
#include "game/core/GameLinks.h"
#include "game/guide/GuideManager.h"

namespace Korvane::Quelt {

void GuideManagerLink::Install() {
  GameLinks::Set(static_cast<IGuideManager*>(GetInstance()));
  UIViewController::SetPlayGuideProvider([] { return GuideManager::shouldShowPlayGuide; });
}

bool GuideManagerLink::shouldShowPlayGuide() const { return GuideManager::shouldShowPlayGuide; }
int GuideManagerLink::playGuideStepIndex() const { return GuideManager::playGuideStepIndex; }
void GuideManagerLink::InitGuideState(bool isNewUser) { GuideManager::InitGuideState(isNewUser); }
bool GuideManagerLink::IsGuideEntrance() const { return GuideManager::IsGuideEntrance(); }
void GuideManagerLink::ShowPlayerGuide_Entrance() { GuideManager::ShowPlayerGuide_Entrance(); }
void GuideManagerLink::ShowPlayGuide_FirstBid() { GuideManager::ShowPlayGuide_FirstBid(); }
void GuideManagerLink::ShowPlayGuide_SelectTrump() { GuideManager::ShowPlayGuide_SelectTrump(); }
void GuideManagerLink::ShowPlayGuide_FirstScore() { GuideManager::ShowPlayGuide_FirstScore(); }
void GuideManagerLink::ShowPlayGuide_FirstDrop() { GuideManager::ShowPlayGuide_FirstDrop(); }
void GuideManagerLink::ShowPlayGuide_FollowSuit() { GuideManager::ShowPlayGuide_FollowSuit(); }
void GuideManagerLink::ShowPlayGuide_FirstWinner() { GuideManager::ShowPlayGuide_FirstWinner(); }
bool GuideManagerLink::IsFirstTrumpGuide() const { return GuideManager::IsFirstTrumpGuide(); }
void GuideManagerLink::ShowPlayGuide_FirstTrump() { GuideManager::ShowPlayGuide_FirstTrump(); }
bool GuideManagerLink::IsTrumpBrokenGuide() const { return GuideManager::IsTrumpBrokenGuide(); }
void GuideManagerLink::ShowPlayGuide_TrumpBroken() { GuideManager::ShowPlayGuide_TrumpBroken(); }
bool GuideManagerLink::IsTutorialCompleteGuide() const { return GuideManager::IsTutorialCompleteGuide(); }
void GuideManagerLink::ClosePlayGuide(bool closeTip) { GuideManager::ClosePlayGuide(closeTip); }
void GuideManagerLink::ReStartPlayGuide() { GuideManager::ReStartPlayGuide(); }
bool GuideManagerLink::ShouldShowThisTipGuide(GuideTipType tipType) const {
  return GuideManager::ShouldShowThisTipGuide(tipType);
}
void GuideManagerLink::ShowPlayGuide_Tip(GuideTipType tipType, const std::string& extraInfo) {
  GuideManager::ShowPlayGuide_Tip(tipType, extraInfo);
}
void GuideManagerLink::ShowPlayGuide_SpecialTip_ForeCards(GuideTipType tipType) {
  GuideManager::ShowPlayGuide_SpecialTip_ForeCards(tipType);
}
void GuideManagerLink::CloseShowGuideTip() { GuideManager::CloseShowGuideTip(); }
void GuideManagerLink::SetPlayGuideStepIndex(int step) { GuideManager::playGuideStepIndex = step; }

}  // namespace Korvane::Quelt
