#include "game/guide/GuideManager.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/StaticResets.h"
#include "framework/ui/UIManager.h"
#include "game/core/GameConst.h"
#include "game/core/GameData.h"
#include "game/guide/LongTipPlayGuideModule.h"
#include "game/guide/PlayGuide_ForeCards.h"
#include "game/guide/PlayGuide_GameBtn.h"
#include "game/guide/TipPlayGuideModule.h"

namespace Korvane::Quelt {

using KorvaneFrame::UI::CanvasType;
using KorvaneFrame::UI::UIManager;

namespace {

engine::StaticReset gReset([] { GuideManager::Reset(); });

engine::Prefs& prefs() { return engine::Engine::current().prefs(); }

constexpr std::array<const char*, GuideManager::kTipCount> kTipNames = {
    "FollowSampleSuit", "BiggerSampleSuit", "FollowTrumpSuit",    "BiggerTrumpSuit",   "DropBiggerCard",
    "ForeLeaveCards",   "FirstSpadesMode",  "SpadesScore",        "SpadesSelectNil",   "FixedModePoints",
    "FixedSwapHandCards", "PartOpenHandCards", "GameBtnGuide",    "FirstNilBusted"};

}  // namespace

// ---------------------------------------------------------------------------
// The whole guide

void GuideManager::Reset() {
  shouldShowPlayGuide = true;
  shouldShowTipGuide = true;
  playGuideStepIndex = 1;
}

void GuideManager::InitGuideState(bool isNewUser) {
  auto& p = prefs();
  if (isNewUser) {
    p.setInt(GameData::playTipGuideKey, 1);
    return;
  }
  shouldShowPlayGuide = p.getInt(GameData::playGuideKey, 0) == 0;
  if (shouldShowPlayGuide) {
    // A guided game left unfinished begins again at its entrance, and its round is not resumed.
    p.setInt(GameData::playTipGuideKey, 1);
    p.setInt(GameData::guideStepIndexKey, 1);
    playGuideStepIndex = 1;
    GameData::isPlayingLastGame(false);
  }
  shouldShowTipGuide = p.hasKey(GameData::playTipGuideKey);
  playGuideStepIndex = p.getInt(GameData::guideStepIndexKey, 1);
}

void GuideManager::ClosePlayGuide(bool closeTip) {
  if (playGuideStepIndex >= 11) playGuideStepIndex = 2;
  shouldShowPlayGuide = false;
  auto& p = prefs();
  p.setInt(GameData::playGuideKey, 1);
  p.setInt(GameData::guideStepIndexKey, 1);
  if (closeTip) {
    shouldShowTipGuide = false;
    p.deleteKey(GameData::playTipGuideKey);
  }
  UIManager::GetInstance()->CloseModuleWithoutAnime("SkipBtnModule");
}

void GuideManager::ReStartPlayGuide() {
  shouldShowPlayGuide = true;
  shouldShowTipGuide = true;
  playGuideStepIndex = 2;
  auto& p = prefs();
  p.deleteKey(GameData::playGuideKey);
  p.setInt(GameData::guideStepIndexKey, 2);
  p.setInt(GameData::playTipGuideKey, 1);
  for (int i = 0; i < kTipCount; ++i) DeleteTipGuideKey(static_cast<GuideTipType>(i));
}

void GuideManager::AdvanceStep() {
  ++playGuideStepIndex;
  prefs().setInt(GameData::guideStepIndexKey, playGuideStepIndex);
}

void GuideManager::RestoreTimeScale() { engine::Engine::current().time().setTimeScale(GameConst::quickGame ? 2.f : 1.f); }

// ---------------------------------------------------------------------------
// Steps

bool GuideManager::AtStep(int step) { return shouldShowPlayGuide && playGuideStepIndex == step; }

bool GuideManager::IsGuideEntrance() { return AtStep(1); }
bool GuideManager::IsFirstBidGuide() { return AtStep(2); }
bool GuideManager::IsSelectTrumpGuide() { return AtStep(3); }
bool GuideManager::IsFirstScoreGuide() { return AtStep(4); }
bool GuideManager::IsFirstDropGuide() { return AtStep(5); }
bool GuideManager::IsFollowSuitGuide() { return AtStep(6); }
bool GuideManager::IsFirstWinnerGuide() { return AtStep(7); }
bool GuideManager::IsFirstTrumpGuide() { return AtStep(8); }
bool GuideManager::IsTrumpBrokenGuide() { return AtStep(9); }
bool GuideManager::IsTutorialCompleteGuide() { return AtStep(10); }

void GuideManager::OpenStep(bool due, const char* moduleName, bool onGuideCanvas) {
  if (!due) return;
  UIManager::GetInstance()->LoadModule(moduleName, onGuideCanvas ? CanvasType::GuideCanvas : CanvasType::UICanvas);
}

void GuideManager::ShowPlayerGuide_Entrance() { OpenStep(true, "PlayGuideModule_Entrance", false); }
void GuideManager::ShowPlayGuide_FirstBid() { OpenStep(IsFirstBidGuide(), "PlayGuide_FirstBid", true); }
void GuideManager::ShowPlayGuide_SelectTrump() { OpenStep(IsSelectTrumpGuide(), "PlayGuide_SelectTrump", true); }
void GuideManager::ShowPlayGuide_FirstScore() { OpenStep(IsFirstScoreGuide(), "PlayGuide_FirstScore", false); }
void GuideManager::ShowPlayGuide_FirstDrop() { OpenStep(IsFirstDropGuide(), "PlayGuide_FirstDrop", false); }
void GuideManager::ShowPlayGuide_FollowSuit() { OpenStep(IsFollowSuitGuide(), "PlayGuide_FollowSuit", false); }
void GuideManager::ShowPlayGuide_FirstWinner() { OpenStep(IsFirstWinnerGuide(), "PlayGuide_FirstWinner", false); }
void GuideManager::ShowPlayGuide_FirstTrump() { OpenStep(IsFirstTrumpGuide(), "PlayGuide_FirstTrump", false); }
void GuideManager::ShowPlayGuide_TrumpBroken() { OpenStep(IsTrumpBrokenGuide(), "PlayGuide_TrumpBroken", false); }

// ---------------------------------------------------------------------------
// Tips

const char* GuideManager::TipName(GuideTipType tipType) {
  const int i = static_cast<int>(tipType);
  return i >= 0 && i < kTipCount ? kTipNames[static_cast<size_t>(i)] : "";
}

std::string GuideManager::GetTipGuideKey(GuideTipType tipType) {
  return "TipGuide_Key_" + std::string(TipName(tipType)) + "_0";
}

void GuideManager::SetHasShowThisTip(GuideTipType tipType) { prefs().setInt(GetTipGuideKey(tipType), 1); }

void GuideManager::DeleteTipGuideKey(GuideTipType tipType) { prefs().deleteKey(GetTipGuideKey(tipType)); }

void GuideManager::CheckGuideTip() {
  int shown = 0;
  for (int i = 0; i < kTipCount; ++i)
    if (prefs().hasKey(GetTipGuideKey(static_cast<GuideTipType>(i)))) ++shown;
  if (shown < kTipCount) return;
  shouldShowTipGuide = false;
  prefs().deleteKey(GameData::playTipGuideKey);
}

bool GuideManager::ShouldShowThisTipGuide(GuideTipType tipType) {
  return !TipPlayGuideModule::tipGuideShowing && shouldShowTipGuide && !prefs().hasKey(GetTipGuideKey(tipType));
}

void GuideManager::ShowPlayGuide_Tip(GuideTipType tipType, const std::string& extraInfo) {
  CheckGuideTip();
  if (!ShouldShowThisTipGuide(tipType)) return;
  auto* ui = UIManager::GetInstance();
  ui->LoadModule(TipPlayGuideModule::kModuleName, CanvasType::UICanvas);
  if (auto* window = dynamic_cast<TipPlayGuideModule*>(ui->FindModule(TipPlayGuideModule::kModuleName)))
    window->SetGuideText(tipType, extraInfo);
  SetHasShowThisTip(tipType);
}

void GuideManager::ShowPlayGuide_SpecialTip_ForeCards(GuideTipType tipType) {
  CheckGuideTip();
  if (!ShouldShowThisTipGuide(tipType)) return;
  auto* ui = UIManager::GetInstance();
  ui->LoadModule(PlayGuide_ForeCards::kModuleName, CanvasType::GuideCanvas);
  if (auto* window = dynamic_cast<PlayGuide_ForeCards*>(ui->FindModule(PlayGuide_ForeCards::kModuleName)))
    window->SetGuideText(TipName(tipType));
  SetHasShowThisTip(tipType);
}

template <class... Suits>
static void ShowLongTip(GuideTipType tipType, Suits... suits) {
  if (!GuideManager::ShouldShowThisTipGuide(tipType)) return;
  auto* ui = UIManager::GetInstance();
  ui->LoadModule(LongTipPlayGuideModule::kModuleName, CanvasType::UICanvas);
  if (auto* window = dynamic_cast<LongTipPlayGuideModule*>(ui->FindModule(LongTipPlayGuideModule::kModuleName)))
    window->SetGuideText(GuideManager::TipName(tipType), suits...);
  GuideManager::SetHasShowThisTip(tipType);
}

void GuideManager::ShowPlayGuide_LongTip(GuideTipType tipType, CardSuit cardSuit) { ShowLongTip(tipType, cardSuit); }
void GuideManager::ShowPlayGuide_LongTip(GuideTipType tipType, CardSuit cardSuit0, CardSuit cardSuit1) {
  ShowLongTip(tipType, cardSuit0, cardSuit1);
}

bool GuideManager::IsGameBtnGuide(GuideTipType tipType) {
  return !shouldShowPlayGuide && !TipPlayGuideModule::tipGuideShowing && !prefs().hasKey(GetTipGuideKey(tipType));
}

void GuideManager::ShowPlayGuide_GameBtn() {
  UIManager::GetInstance()->LoadModule(PlayGuide_GameBtn::kModuleName, CanvasType::GuideCanvas);
}

void GuideManager::HasShowGameBtnGuide() { SetHasShowThisTip(GuideTipType::GameBtnGuide); }

void GuideManager::CloseShowGuideTip() { UIManager::GetInstance()->CloseModule(LongTipPlayGuideModule::kModuleName); }

}  // namespace Korvane::Quelt
