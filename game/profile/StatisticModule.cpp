/*
 * Shows the achievement record of one mode at a time, with a tab for each mode. onCreate binds the
 * tabs, onEnable loads the data and shows the running match's mode, and a tab click passes through
 * OnModeTabClick to SetRankInfo, which writes the fields from that mode's block. Opening switches
 * the settings dialog off and CloseThisView switches it on again, while the mask's fade decides
 * when this screen's own object goes off.
 */
#include "game/profile/StatisticModule.h"

#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/locale/Culture.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidget.h"
#include "game/core/GameConstThisGame.h"
#include "game/profile/PlayerAchievement.h"

namespace Korvane::Quelt {

using KorvaneFrame::UI::UIManager;

namespace {

constexpr float kMaskFadeTime = 0.4f;

// By GameMode value.
constexpr std::array<const char*, 5> kTabs{"NormalButton#", "SpadeButton#", "PartnerButton#", "GommeliButton#",
                                           "FixedButton#"};
// Must keep the order of kTabs, since the position in both is the mode: entry 2 pairs
// PartnerButton# with SelectPartner#.
constexpr std::array<const char*, 5> kHighlights{"SelectNormal#", "SelectSpade#", "SelectPartner#", "SelectGommeli#",
                                                 "SelectFixed#"};

std::string Text(const std::string& key) { return LanguageService::Instance()->GetStringByKey(key, "Not Found"); }

void PlaySound(SoundType type) {
  if (SoundManager::instance) SoundManager::instance->PlaySound(type);
}

void SetSettingActive(bool active) {
  // If no settings module is found nothing happens, so the screen doesn't depend on having been
  // opened from there.
  if (auto* setting = UIManager::GetInstance()->FindModule("SettingModule")) setting->object()->setActive(active);
}

template <class... A>
std::string Format(const char* pattern, const A&... args) {
  return engine::Culture::current().format(pattern, args...);
}

// "-" for 0, else the number.
std::string CountOrDash(int n) { return n == 0 ? "-" : Format("{0}", n); }

}  // namespace

// ---------------------------------------------------------------------------
// Opening

void StatisticModule::onCreate() {
  UIModuleBase::onCreate();
  bgMaskImage = FindWidget("RankInfoMask#")->image();
  // Bound once: a tab of the mode already shown does nothing, so a second binding would change nothing.
  engine::WeakRef<StatisticModule> self = weakAs(this);
  // Each listener holds its own copy of m, and with it its mode. The weak reference makes a click
  // that arrives after the screen is gone do nothing.
  for (size_t m = 0; m < kTabs.size(); ++m)
    if (engine::Button* tab = FindWidget(kTabs[m])->button())
      tab->onClick().addListener([self, m] {
        if (StatisticModule* s = self.get()) s->OnModeTabClick(static_cast<GameMode>(m));
      });
}

void StatisticModule::onEnable() {
  // Has to come before SetRankInfo, which reads its block from the loaded data.
  PlayerAchievement::GetInstance()->LoadData();
  SetRankInfo(GameConstThisGame::gameMode);
  // Must match the mode just drawn: left at the mode of an earlier visit, it would make
  // OnModeTabClick ignore that mode's tab.
  selectMode = GameConstThisGame::gameMode;
  if (bgMaskImage) bgMaskImage->setColor(defaultColor);
}

void StatisticModule::OpenModuleView() {
  // Opened again while the last close was fading: that fade must not switch the screen off.
  if (maskFade_ && maskFade_->isActive()) {
    maskFade_->kill();
    // The object is still active during a fade, so onEnable can't be counted on to bring the
    // colour back.
    if (bgMaskImage) bgMaskImage->setColor(defaultColor);
  }
  maskFade_.reset();
  UIModuleBase::OpenModuleView();
  PlaySound(SoundType::OpenView);
  SetSettingActive(false);
}

// ---------------------------------------------------------------------------
// The record

void StatisticModule::OnModeTabClick(GameMode mode) {
  if (selectMode == mode) return;
  selectMode = mode;
  // Puts the list back to its starting position, so that the new mode's record doesn't open
  // partway down.
  if (auto* content = FindWidget("InfoContent#")->rectTransform()) content->setAnchoredPosition({0.f, 0.f});
  PlaySound(SoundType::SwitchBtn);
  SetRankInfo(mode);
}

void StatisticModule::SetText(const char* widget, const std::string& text) {
  if (auto* t = FindWidget(widget)->text()) t->setText(text);
}

void StatisticModule::SetRankInfo(GameMode gameMode) {
  const AchievementBlock* b = PlayerAchievement::GetInstance()->Block(gameMode);
  // A mode without a block leaves the fields and the highlight as they were.
  if (!b) return;
  const auto mode = static_cast<size_t>(gameMode);
  for (size_t m = 0; m < kHighlights.size(); ++m) FindWidget(kHighlights[m])->object()->setActive(m == mode);
  // The text keys count from 1, so mode 0 reads GameMode_1.
  SetText("ModeText#", Text("GameMode_" + std::to_string(mode + 1)));
  const bool bids = AchievementBlock::CountsBids(gameMode);
  // A mode that doesn't count bids hides this row, and its number is then not written below.
  FindWidget("BidNum#")->object()->setActive(bids);

  // Newest first, each result's text followed by a blank.
  std::string last;
  for (auto it = b->LastFiveGames.rbegin(); it != b->LastFiveGames.rend(); ++it) {
    std::string letter;
    // The stored result is one character code; as UTF-8 it becomes the key under which its text is
    // looked up.
    engine::appendUtf8(letter, *it);
    last += Text(letter) + " ";
  }
  SetText("Last5Game#", last.empty() ? "-" : last);

  SetText("GamePlayed#", CountOrDash(b->GamePlay));
  // Working in float keeps the fraction: 3 wins in 7 games give 42.857, shown rounded to one
  // decimal. Zero games are caught first, since 0 / 0 is not a number.
  const float wonShare = b->GamePlay == 0 ? 0.f : static_cast<float>(b->GameWon) * 100.f / static_cast<float>(b->GamePlay);
  SetText("GameWon#", b->GamePlay == 0 ? "-" : Format("{0}({1:N1}%)", b->GameWon, wonShare));
  SetText("RoundsCompleted#", CountOrDash(b->RoundPlay));
  if (bids) SetText("BidNumber#", CountOrDash(b->BidNum));
  SetText("HighRoundScore#", CountOrDash(b->HighestRoundScore));
  SetText("AverageRoundScore#", b->AverageRoundScore == 0.f ? "-" : Format("{0:N1}", b->AverageRoundScore));
  // The streaks and shutouts show 0 as a number, where the counts above show a dash.
  SetText("CurrentWinningStreak#", Format("{0}", b->CurrentWinningStreak));
  SetText("LongestWinningStreak#", Format("{0}", b->LongestWinningStreak));
  SetText("Shutouts#", Format("{0}", b->GetAllTricks));
}

// ---------------------------------------------------------------------------
// Closing

void StatisticModule::ClickEmpty() { CloseThisView(); }

void StatisticModule::CloseThisView() {
  PlaySound(SoundType::OpenView);
  // Done before the fade starts, so that the settings dialog is already back while this screen
  // clears.
  SetSettingActive(true);
  CloseModuleViewAnime();
}

void StatisticModule::CloseModuleViewAnime() {
  UIModuleBase::CloseModuleViewAnime();
  // With no mask to fade, no callback would switch the object off, so it is done at once.
  if (!bgMaskImage) {
    object()->setActive(false);
    return;
  }
  engine::WeakRef<StatisticModule> self = weakAs(this);
  // Kept in maskFade_ so that opening the screen again within the fade can kill it before its
  // callback runs.
  maskFade_ = engine::UiTweens::fade(bgMaskImage, 0.f, kMaskFadeTime)->onComplete([self] {
    if (StatisticModule* m = self.get()) m->object()->setActive(false);
  });
}

}  // namespace Korvane::Quelt
