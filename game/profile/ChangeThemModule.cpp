/*
 * Shows the style page and carries each pick to the places that display it. On opening,
 * InitThemeState draws the background and selection frames from the indexes in GameConst; the pick
 * handlers write those indexes, repaint what is on screen and save the settings. Unlocks take a
 * longer way: OnUnlockThemeClick notes the theme and the reward type, and the shared video-reward
 * event later brings control to OnUnlockThemeReward. The unlock flags must be parsed on the first
 * frame before a reward changes and stores them, or the stored ones would be lost.
 */
#include "game/profile/ChangeThemModule.h"

#include <sstream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/SpriteManger.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UISprites.h"
#include "framework/ui/UIWidget.h"
#include "game/core/ActionManager.h"
#include "game/core/CardInstance.h"
#include "game/core/GameConst.h"
#include "game/core/GameController.h"
#include "game/core/GameData.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/profile/SettingModule.h"
#include "game/table/CardController.h"
#include "game/table/GameModule.h"
#include "game/table/TableLinks.h"

namespace Korvane::Quelt {

using KorvaneFrame::UI::UIManager;
using KorvaneFrame::UI::UISprites;

namespace {

// Silent when no sound manager exists, so the handlers can call it without a check.
void PlaySound(SoundType type) {
  if (SoundManager::instance) SoundManager::instance->PlaySound(type);
}

// Builds the template's widget names: Indexed("UnlockBg", 1) gives "UnlockBg1#".
std::string Indexed(const char* name, int index) { return name + std::to_string(index) + "#"; }

std::shared_ptr<engine::Sprite> ThemeBackground(int index) {
  const std::string background = "BGImage" + std::to_string(index);
  return UISprites::FromRecord(SpriteManger::GetThemeSprite(background));
}

// Logs the reason for a refusal, so callers just return or fall back. The word in what serves only
// the log text.
bool InRange(int index, int count, const char* what) {
  if (index >= 0 && index < count) return true;
  engine::Log::warning(std::string("ChangeThemModule: there is no ") + what + " " + std::to_string(index));
  return false;
}

// Every card in the hands, then the given extra cards (the trick or the kitty).
template <class Extra, class F>
void ForCardsInPlay(const Extra& extra, F f) {
  // Null players and null cards are skipped, so f may use its card without a test.
  for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos)
    if (p)
      for (CardInstance* c : p->cardsInHand)
        if (c) f(c);
  for (CardInstance* c : extra)
    if (c) f(c);
}

}  // namespace

GameModule* ChangeThemModule::Table() { return GameModule::Find(_gameModule); }

// Null when the lookup gives null or a module of another type; the pick handlers then skip the
// dialog's preview.
SettingModule* ChangeThemModule::Settings() const {
  return dynamic_cast<SettingModule*>(UIManager::GetInstance()->FindModule("SettingModule"));
}

// ---------------------------------------------------------------------------
// Life

void ChangeThemModule::onCreate() {
  UIModuleBase::onCreate();
  TableLinks::Set(static_cast<IChangeThemModule*>(this));
}

void ChangeThemModule::onFirstFrame() {
  engine::WeakRef<ChangeThemModule> self = weakAs(this);
  // The event holds a weak reference, so a reward arriving after this module is gone does nothing.
  // The returned id is kept because onDestroy needs it to remove the handler.
  rewardSubscription_ = ActionManager::onVideoADReward.add([self] {
    if (ChangeThemModule* m = self.get()) m->OnUnlockThemeReward();
  });
  const std::string stored = engine().prefs().getString(GameData::unlockThemeKey);
  // With nothing stored, the list keeps its initial values, theme 0 alone.
  if (!stored.empty()) {
    bool valid = true;
    themeUnlockStateList = ParseUnlockState(stored, &valid);
    if (!valid) engine::Log::warning("ChangeThemModule: the stored theme unlocks \"" + stored + "\" are not three 0/1 flags; only the first theme is open");
  }
  // Theme 0 stays as the template shows it.
  for (int i = 1; i < kThemeCount; ++i) {
    // Cover and button are opposites: a locked theme shows its cover and its button takes no taps,
    // an unlocked one the reverse. OnUnlockThemeReward makes the same two changes for a single
    // theme.
    FindWidget(Indexed("UnlockBg", i))->object()->setActive(!themeUnlockStateList[i]);
    if (auto* button = FindWidget(Indexed("Theme", i))->button()) button->setInteractable(themeUnlockStateList[i]);
  }
}

void ChangeThemModule::onDestroy() {
  if (rewardSubscription_) ActionManager::onVideoADReward.remove(rewardSubscription_);
  rewardSubscription_ = 0;
  // The link is cleared only while it still points at this module, so one registered later by
  // another instance stays. The cast matters: with two base classes the interface part can lie at
  // another address than the object itself.
  if (&TableLinks::changeThemModule() == static_cast<IChangeThemModule*>(this))
    TableLinks::Set(static_cast<IChangeThemModule*>(nullptr));
}

// ---------------------------------------------------------------------------
// Opening and leaving

void ChangeThemModule::OpenModuleView() {
  UIModuleBase::OpenModuleView();
  OnBannerAdShow();
  PlaySound(SoundType::OpenView);
  if (auto* content = FindWidget("ThemeContent#")->rectTransform()) content->setLocalPosition({0.f, 0.f, 0.f});
  InitThemeState();
}

// The two offsets cancel out. With a banner 100 high the root's lower edge rises to 120 and the
// background goes down by the same 120 inside it. Change the 20 in both lines or the background no
// longer ends at the bottom.
void ChangeThemModule::OnBannerAdShow() {
  const float banner = TableLinks::adClient().UIBannerAdHeight();
  SetRootOffsetMin({0.f, banner + 20.f});
  if (auto* bg = FindWidget("BgImage#")->rectTransform()) bg->setOffsetMin({0.f, -20.f - banner});
}

// A theme index out of range is shown as theme 0, but the setting itself is left as it was. For a
// card face or back out of range the frame stays where it is.
void ChangeThemModule::InitThemeState() {
  int theme = GameConst::gameThemeIndex;
  if (!InRange(theme, kThemeCount, "table theme")) theme = 0;
  if (auto* bg = FindWidget("BgImage#")->image()) bg->setSprite(ThemeBackground(theme));
  MoveFrame("ThemeSelectImage#", Indexed("Theme", theme));
  if (InRange(GameConst::cardFaceIndex, kCardFaceCount, "card face"))
    MoveFrame("CardSelectImage#", Indexed("CardBG", GameConst::cardFaceIndex));
  if (InRange(GameConst::cardBackIndex, kCardBackCount, "card back"))
    MoveFrame("CardBackSelectImage#", Indexed("CardBack", GameConst::cardBackIndex));
}

void ChangeThemModule::MoveFrame(const std::string& frame, const std::string& button) {
  engine::Object* f = FindWidget(frame)->object();
  // Its place under the old button does not matter: it sits at the new one's centre.
  f->setParent(FindWidget(button)->object());
  // The position counts from the parent, so zero is set after the change of parent.
  if (auto* rect = engine::RectTransform::of(f)) rect->setAnchoredPosition({0.f, 0.f});
}

void ChangeThemModule::OnBackBtnClick() { CloseThisView(); }

void ChangeThemModule::CloseThisView() {
  PlaySound(SoundType::OpenView);
  CloseModuleViewAnime();
}

// ---------------------------------------------------------------------------
// Picks

void ChangeThemModule::OnThemeChangeBtnClick(int index) {
  // The current index is tested first, so tapping the chosen theme again makes no sound, no log
  // entry and no save. The three pick handlers share this order.
  if (index == GameConst::gameThemeIndex || !InRange(index, kThemeCount, "table theme")) return;
  PlaySound(SoundType::CommonBtnClick);
  GameConst::gameThemeIndex = index;
  auto sprite = ThemeBackground(index);
  // The table and the settings dialog are each updated only if found; the pick is still shown here
  // and saved without them.
  if (GameModule* table = Table())
    if (auto* bg = table->FindWidget("TableBG#")->image()) bg->setSprite(sprite);
  if (SettingModule* settings = Settings()) settings->SetThemeLogo(index);
  if (auto* bg = FindWidget("BgImage#")->image()) bg->setSprite(sprite);
  MoveFrame("ThemeSelectImage#", Indexed("Theme", index));
  GameLinks::flurryManager().LogStyleBackground(index);
  GameConst::SaveGameSetting();
}

void ChangeThemModule::OnCardFaceBtnClick(int index) {
  if (index == GameConst::cardFaceIndex || !InRange(index, kCardFaceCount, "card face")) return;
  PlaySound(SoundType::CommonBtnClick);
  // Stored before any sprite is fetched: GetCardFaceSprite is given the card's name but not the
  // face index.
  GameConst::cardFaceIndex = index;
  if (SettingModule* settings = Settings())
    if (auto* face = settings->FindWidget("CardImage#")->image())
      face->setSprite(UISprites::FromRecord(SpriteManger::GetCardFaceSprite("s14")));
  MoveFrame("CardSelectImage#", Indexed("CardBG", index));
  // Only cards lying face up are redrawn. A card showing its back must not be turned over by a
  // change of face style.
  ForCardsInPlay(GameController::GetInstance()->cardsInDropPool, [](CardInstance* c) {
    if (c->isShowingCardFace) c->ShowReallyCardFace();
  });
  GameLinks::flurryManager().LogStyleCardDeck(index);
  GameConst::SaveGameSetting();
}

void ChangeThemModule::OnCardBackBtnClick(int index) {
  if (index == GameConst::cardBackIndex || !InRange(index, kCardBackCount, "card back")) return;
  PlaySound(SoundType::CommonBtnClick);
  GameConst::cardBackIndex = index;
  if (SettingModule* settings = Settings())
    if (auto* back = settings->FindWidget("CardBackImage#")->image())
      back->setSprite(UISprites::FromRecord(SpriteManger::GetCardBackSprite()));
  MoveFrame("CardBackSelectImage#", Indexed("CardBack", index));
  // The mirror of the face pick: only cards showing their back are redrawn, so open cards stay
  // open.
  ForCardsInPlay(CardController::GetInstance()->leaveCards, [](CardInstance* c) {
    if (!c->isShowingCardFace) c->BackBackCardFace();
  });
  GameLinks::flurryManager().LogStyleCardBack(index);
  GameConst::SaveGameSetting();
}

// ---------------------------------------------------------------------------
// Unlocks

void ChangeThemModule::OnUnlockThemeClick(int index) {
  // Theme 0 is free and has no lock.
  if (index == 0 || !InRange(index, kThemeCount, "table theme")) return;
  // The reward event passes no argument, so the theme is remembered here for OnUnlockThemeReward.
  // A second tap on another theme replaces it.
  themeClickIndex = index;
  IADClient& ads = TableLinks::adClient();
  // Set before the video is shown. The avatar picker listens to the same reward event, and each
  // side tells its own rewards by this type.
  ads.SetRewardType(RewardType::UnLockTheme);
  if (ads.HasInstance() && ads.RewardVideoReady())
    ads.TryShowRewardVideo();
  else
    ShowNoAdTips();
}

void ChangeThemModule::ShowNoAdTips() { TableLinks::tipsManager().ShowNormalTips(3.5f, "Tips_NoADS", "", false); }

// Runs for every video reward, so one of another type must leave before anything is unlocked. The
// cover and button change at once, without opening the page again.
void ChangeThemModule::OnUnlockThemeReward() {
  if (TableLinks::adClient().rewardType() != RewardType::UnLockTheme) return;
  const int i = themeClickIndex;
  FindWidget(Indexed("UnlockBg", i))->object()->setActive(false);
  if (auto* button = FindWidget(Indexed("Theme", i))->button()) button->setInteractable(true);
  themeUnlockStateList[i] = true;
  // Paid for: stored now, not only when the app next regains its focus.
  SaveThemeUnlock();
}

void ChangeThemModule::SaveThemeUnlock() {
  // Writes the same form ParseUnlockState reads; the two must change together or stored unlocks
  // fall back to the defaults.
  engine().prefs().setString(GameData::unlockThemeKey, UnlockStateText(themeUnlockStateList));
}

// "1;0;1" gives true, false, true. "1;0" has too few parts and "1;2;0" a part that is no flag, so
// both give the defaults. The parts are compared as whole texts, so "01" or " 1" is refused too.
std::array<bool, ChangeThemModule::kThemeCount> ChangeThemModule::ParseUnlockState(const std::string& text,
                                                                                    bool* valid) {
  std::array<bool, kThemeCount> flags{};
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ';');) parts.push_back(part);
  // getline drops a trailing empty part: "1;0;0;" must not pass for three.
  bool ok = parts.size() == flags.size() && !text.empty() && text.back() != ';';
  // Stops at the first bad part. Flags read before it are dropped, because a failed parse returns
  // the defaults and not the half-filled array.
  for (size_t i = 0; ok && i < parts.size(); ++i) {
    ok = parts[i] == "0" || parts[i] == "1";
    if (ok) flags[i] = parts[i] == "1";
  }
  // The caller may pass null when it does not care whether the text was valid.
  if (valid) *valid = ok;
  if (!ok) return {true, false, false};
  return flags;
}

std::string ChangeThemModule::UnlockStateText(const std::array<bool, kThemeCount>& flags) {
  std::string out;
  // The separator goes before each part but the first, so {true, false, true} becomes "1;0;1"
  // without the trailing ";" that the parser refuses.
  for (size_t i = 0; i < flags.size(); ++i) out += (i ? ";" : "") + std::string(flags[i] ? "1" : "0");
  return out;
}

void ChangeThemModule::RegisterType() {
  using engine::ComponentRegistry;
  // The handlers are registered by name, so a renamed method must keep its text here or be renamed
  // in the template too.
  UIModuleBase::RegisterType<ChangeThemModule>("ChangeThemModule");
  ComponentRegistry::addMethod("ChangeThemModule", "OnThemeChangeBtnClick", &ChangeThemModule::OnThemeChangeBtnClick);
  ComponentRegistry::addMethod("ChangeThemModule", "OnUnlockThemeClick", &ChangeThemModule::OnUnlockThemeClick);
  ComponentRegistry::addMethod("ChangeThemModule", "OnCardFaceBtnClick", &ChangeThemModule::OnCardFaceBtnClick);
  ComponentRegistry::addMethod("ChangeThemModule", "OnCardBackBtnClick", &ChangeThemModule::OnCardBackBtnClick);
  ComponentRegistry::addMethod("ChangeThemModule", "OnBackBtnClick", &ChangeThemModule::OnBackBtnClick);
}

}  // namespace Korvane::Quelt
