/*
 * Drives the table screen: it looks widgets up by name, refreshes their text, sprites and touch
 * state, and carries the human player's side of a turn. onCreate fills the per-seat lists and
 * registers the module in GameLinks, and onFirstFrame then attaches the button handlers and draws
 * the starting state, so the seat lists must exist before either the setters or the resume layout
 * run. During a turn, SetRightCards works out the legal suits, DarkLightUnLegalCards lights the
 * playable cards, and DropCard locks the hand, sends the card off and advances the player index.
 * Most data comes from shared singletons such as GameController and PlayerController, read afresh
 * on each call. Callbacks that outlive their call hold a weak reference to the module or fetch the
 * players again.
 */
#include "game/table/GameModule.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LookupError.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/TemplateContext.h"
#include "engine/ui/TemplateProps.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"
#include "engine/view/View.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/SpriteManger.h"
#include "framework/localization/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UISprites.h"
#include "framework/ui/UIViewController.h"
#include "framework/ui/UIWidget.h"
#include "framework/ui/UiTemplateLoader.h"
#include "framework/widgets/CanvasSize.h"
#include "game/core/AutoPlay.h"
#include "game/core/CancelManager.h"
#include "game/core/CardInstance.h"
#include "game/core/CardPlay.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameConst.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameData.h"
#include "game/core/GameFSM.h"
#include "game/core/GameLinks.h"
#include "game/core/ISimpleAI.h"
#include "game/core/PlayerController.h"
#include "game/core/RoundScope.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardPosManager.h"
#include "game/table/CardView.h"
#include "game/table/TableLinks.h"

namespace Korvane::Quelt {

using KorvaneFrame::UI::CanvasType;
using KorvaneFrame::UI::UIManager;

namespace {

std::vector<PlayerInfo*>& players() { return PlayerController::GetInstance()->playerInfos; }

std::string Text(const std::string& key) { return LanguageService::Instance()->GetStringByKey(key, "Not Found"); }

GameModule::SpritePtr FromRecord(const SpriteRecord& record) { return KorvaneFrame::UI::UISprites::FromRecord(record); }

// Without a view controller the answer is false, so the button handlers that ask this are not
// blocked.
bool RoundEndAnimePlaying() {
  auto* controller = UIViewController::Instance();
  return controller && controller->roundEndAnimePlaying;
}

bool ShouldShowPlayGuide() { return GameLinks::guideManager().shouldShowPlayGuide(); }

void PlaySound(SoundType type) {
  if (SoundManager::instance) SoundManager::instance->PlaySound(type);
}

}  // namespace

// Replaces the first "{0}" only, so Seat("Player{0}HandCard#", 1) gives "Player1HandCard#". A
// format without the placeholder comes back unchanged.
std::string GameModule::Seat(const char* format, int i) {
  std::string s = format;
  const auto at = s.find("{0}");
  if (at != std::string::npos) s.replace(at, 3, std::to_string(i));
  return s;
}

engine::Object* GameModule::WidgetObject(const std::string& name) const { return Widget(name)->object(); }

// A widget without a canvas group throws here, naming the widget, while the text setters further
// down quietly skip a widget that has no text. Panels passed to this method must therefore carry a
// group in the template.
void GameModule::SetPanelAlpha(const std::string& name, float alpha) {
  auto* group = Widget(name)->MyCanvasGroup();
  if (!group) throw engine::LookupError("GameModule: widget \"" + name + "\" has no canvas group");
  group->setAlpha(alpha);
}

// The sprite is assigned before the native size is applied, because the size is taken from the
// sprite the image holds at that moment.
void GameModule::SetSprite(const std::string& widget, const SpritePtr& sprite, bool nativeSize) {
  engine::Image* image = Widget(widget)->image();
  if (!image) throw engine::LookupError("GameModule: widget \"" + widget + "\" has no image");
  image->setSprite(sprite);
  if (nativeSize) image->setNativeSize();
}

// With five avatars, index 4 is returned as it is, while 5 or -1 logs a warning and gives avatar
// 0. The result is null only if the list is empty or the chosen entry itself is null.
GameModule::SpritePtr GameModule::HeadSpriteChecked(int index) const {
  if (index >= 0 && index < static_cast<int>(headSprite.size())) return headSprite[index];
  engine::Log::warning("GameModule: avatar " + std::to_string(index) + " does not exist; showing avatar 0");
  return headSprite.empty() ? nullptr : headSprite[0];
}

// ---------------------------------------------------------------------------
// Life

void GameModule::onCreate() {
  UIModuleBase::onCreate();
  gameModeMask = WidgetObject("GameModeMark#");
  // The lists are emptied first so that a second creation can't append to old entries. Position i
  // in each of them must stay seat i, because SetShowBidBoard and PlayLastGameInit index them by
  // seat.
  playerBidObjList.clear();
  showBidObjList.clear();
  playerWidgetList.clear();
  for (int i = 0; i < 4; ++i) {
    playerBidObjList.push_back(WidgetObject(Seat("PlayerCallBid{0}#", i)));
    showBidObjList.push_back(WidgetObject(Seat("ShowBid{0}#", i)));
    playerWidgetList.push_back(Widget(Seat("Player{0}#", i)));
  }
  expImage = Widget("ExpProgressImage#")->image();
  changeNumber = 0;
  dragOffset = {CanvasSize::Width * 0.5f, -300.f};
  // The cast selects the IGameModule base of this object, which is the pointer onDestroy later
  // compares against.
  GameLinks::Set(static_cast<IGameModule*>(this));
  SetBidBoardInitPos();
  SetGameTable();
}

void GameModule::onEnable() {
  // The canvas may have been measured since creation: the drag follows the measured width.
  dragOffset = {CanvasSize::Width * 0.5f, -300.f};
  SetTopTextInfo();
}

void GameModule::onUpdate() {
  // Runs every frame and leaves at once while the width is unchanged. On the first pass
  // followedWidth_ is still 0, so the shift is 0 and only the drag offset and the arc are set. If
  // the canvas later grows from 1080 to 1200, the shift is (1200 - 1080) * 0.5 = 60, which is how
  // far the centre of the canvas has moved.
  if (CanvasSize::Width == followedWidth_) return;
  const float shift = followedWidth_ > 0.f ? (CanvasSize::Width - followedWidth_) * 0.5f : 0.f;
  followedWidth_ = CanvasSize::Width;
  dragOffset = {CanvasSize::Width * 0.5f, -300.f};
  // The human's next re-lay (his turn's spread, a card played) lays the arc across the new width;
  // until then his cards keep their places around the arc's centre, which moved with the width.
  CardPosManager::GetInstance()->SetXYA();
  if (shift == 0.f || !player || !player->handCardsArea) return;
  for (CardInstance* c : player->cardsInHand) {
    auto* view = c ? dynamic_cast<CardView*>(c->view) : nullptr;
    // A card that is no longer a child of the hand area has its anchored position measured in
    // another frame, so the shift would misplace it.
    if (!view || !view->myRect || view->object()->parent() != player->handCardsArea) continue;
    view->myRect->setAnchoredPosition(view->myRect->anchoredPosition() + engine::Vec2{shift, 0.f});
    // The stored resting place moves by the same amount as the view, otherwise the two would
    // disagree until the next re-lay.
    c->defaultPos.x += shift;
  }
}

void GameModule::onFirstFrame() {
  // Player 0 is the human and is kept in `player`, which onUpdate needs before it can move his
  // cards. An empty player list leaves it null, and onUpdate then stops after updating the arc.
  auto& ps = players();
  player = ps.empty() ? nullptr : ps[0];
  ClickChangeModeBtn();
  ClickSettingBtn();
  for (PlayerInfo* p : ps)
    if (p) p->SetTransform();
  if (gameModeMask) gameModeMask->setActive(false);
  for (engine::Object* badge : playerBidObjList) badge->setActive(false);
  // For a resumed match the bid and nil marks are cleared first. Loading the saved move waits 0.02
  // s, so the score text and the human's avatar below are set before it starts.
  if (GameData::isPlayingLastGame()) {
    SetPlayerInitState();
    DelayManager::DelayCallBack(0.02f, RoundScope::Bind([] { CancelManager::GetInstance()->LoadPlayerMove(); }));
  }
  SetScoreText();
  SetSandBagText();
  UpdateHeadImage(0, TableLinks::headInfoManger().CurItemIndex());
}

void GameModule::onFocus(bool focused) {
  // Only gaining focus matters here. The last reward type decides what is saved, a theme unlock or
  // an avatar watch count, and any other type saves nothing.
  if (!focused) return;
  const RewardType paid = TableLinks::adClient().rewardType();
  if (paid == RewardType::UnLockTheme) TableLinks::changeThemModule().SaveThemeUnlock();
  if (paid == RewardType::HeadChange) TableLinks::headInfoManger().SaveWatchCount();
}

void GameModule::onDestroy() {
  // The link is cleared only if it still points at this table. If another one has registered
  // itself in the meantime, its registration survives this destruction.
  if (GameLinks::HasGameModule() && &GameLinks::gameModule() == static_cast<IGameModule*>(this))
    GameLinks::Set(static_cast<IGameModule*>(nullptr));
}

// ---------------------------------------------------------------------------
// Setters

void GameModule::SetGoalText() {
  engine::Text* goal = Widget("Goal#")->text();
  if (!goal) return;
  if (ShouldShowPlayGuide()) {
    goal->setText(Text("Tutorial"));
    return;
  }
  // roundId counts from zero, so with roundNum 5 the first round has roundId 0 and reads "1/5"
  // after the caption.
  goal->setText(Text("Round") + ": " + std::to_string(FinishGameManger::roundId + 1) + "/" +
                std::to_string(GameConstThisGame::roundNum));
}

void GameModule::SetPlayerInitState() {
  // Undoes what SetShowBidBoard leaves behind: the counters and nil captions become empty and the
  // nil flags are switched off. A flag comes back on only when that method meets a zero bid in
  // Spades.
  for (int i = 0; i < 4; ++i) {
    if (auto* t = Widget(Seat("ShowBid{0}#", i))->text()) t->setText("");
    if (auto* t = Widget(Seat("CallNilText{0}#", i))->text()) t->setText("");
    if (auto* flag = Widget(Seat("CallNilFlag{0}#", i))->image()) flag->setEnabled(false);
  }
}

void GameModule::SetScoreText() {
  auto* gc = GameController::GetInstance();
  // A score widget without a text component is skipped rather than treated as an error.
  auto put = [this](const std::string& widget, int value) {
    if (auto* t = Widget(widget)->text()) t->setText(std::to_string(value));
  };
  const GameMode mode = GameConstThisGame::gameMode;
  // Each layout has its own family of score widgets, and only the family of the current mode is
  // written. In Part two team totals are enough, the three-player modes use three, and the
  // remaining modes use four.
  if (IsThreePlayerMode(mode)) {
    put("ThreeScoreText0#", gc->aTeamLastPoints);
    put("ThreeScoreText1#", gc->bTeamLastPoints);
    put("ThreeScoreText2#", gc->cTeamLastPoints);
  } else if (mode == GameMode::Part) {
    put("OurCurScore#", gc->aTeamLastPoints);
    put("TheirCurScore#", gc->bTeamLastPoints);
  } else {
    put("SoloScoreText0#", gc->aTeamLastPoints);
    put("SoloScoreText1#", gc->bTeamLastPoints);
    put("SoloScoreText2#", gc->cTeamLastPoints);
    put("SoloScoreText3#", gc->dTeamLastPoints);
  }
  auto* their = Widget("TheirPointPanel#")->rectTransform();
  // In Part the panel's y depends on the canvas height: at a height of 1920 it is 830 - 1920 =
  // -1090. The other modes keep it at a fixed -145.
  if (their) their->setAnchoredPosition(mode == GameMode::Part ? engine::Vec2{-40.f, 830.f - CanvasSize::Height}
                                                               : engine::Vec2{-40.f, -145.f});
}

void GameModule::SetTieColor() {
  // A sprite index outside the list leaves the seat's present colour alone, so a short tieSprite
  // list is not an error.
  auto tie = [this](int widgetSeat, int sprite) {
    if (sprite >= 0 && sprite < static_cast<int>(tieSprite.size())) SetSprite(Seat("Tie{0}#", widgetSeat), tieSprite[sprite]);
  };
  const GameMode mode = GameConstThisGame::gameMode;
  // Opposite seats are partners in Part and share a colour: seats 0 and 2 take sprite 0, seats 1
  // and 3 take sprite 1.
  if (mode == GameMode::Part) {
    tie(0, 0);
    tie(2, 0);
    tie(1, 1);
    tie(3, 1);
  } else if (IsThreePlayerMode(mode)) {
    // Colours follow the seat here, not the player index: player 2 sits at seat 3 and so gets
    // sprite 3, while the empty top seat is left out.
    tie(0, 0);
    tie(1, 1);
    tie(3, 3);
  } else {
    for (PlayerInfo* p : players())
      if (p) tie(p->playerID, p->playerID);
  }
}

void GameModule::SetShowBidBoard(bool /*showAnime*/, bool /*roundEnd*/) {
  // Rewrites the trick counter of every seated player from the current tricks and bids, so it can
  // be called again at any time. Neither parameter affects the result.
  auto* gc = GameController::GetInstance();
  auto& ps = players();
  const GameMode mode = GameConstThisGame::gameMode;
  for (PlayerInfo* p : ps) {
    if (!p) continue;
    // The counter is found by seat, because in the three-player modes player 2's counter is the
    // one at seat 3. A seat outside the badge list is skipped.
    const int seat = static_cast<int>(p->seatNumber);
    if (seat < 0 || seat >= static_cast<int>(showBidObjList.size())) continue;
    engine::Text* counter = showBidObjList[seat]->getComponent<engine::Text>();
    if (!counter) continue;
    counter->setColor(engine::Color::white());
    const std::string t = std::to_string(p->getCardTrick), b = std::to_string(p->bidNumber);
    const bool declarer = p->playerID == gc->trumpPlayerIndex;
    switch (mode) {
      case GameMode::Normal:
      case GameMode::Gommeli:
        // The declarer is measured against his bid and the others against one trick: a declarer
        // with 3 tricks on a bid of 5 shows "3/5", another player with 2 tricks shows "2/1".
        counter->setText(declarer ? t + "/" + b : t + "/1");
        break;
      case GameMode::Spades: {
        counter->setText(t + "/" + b);
        // A zero bid is a nil. With no tricks taken it shows sprite 0 and "Nil"; from the first
        // trick on it shows sprite 1 and "Bust". The flag is enabled here because
        // SetPlayerInitState switches it off.
        if (p->bidNumber == 0) {
          const int i = p->playerID;
          const bool bust = p->getCardTrick > 0;
          if (auto* flag = Widget(Seat("CallNilFlag{0}#", i))->image()) {
            flag->setEnabled(true);
            const size_t s = bust ? 1 : 0;
            if (s < nilSprite.size()) flag->setSprite(nilSprite[s]);
          }
          if (auto* nil = Widget(Seat("CallNilText{0}#", i))->text()) nil->setText(Text(bust ? "Bust" : "Nil"));
        }
        break;
      }
      case GameMode::Part: {
        if (declarer) {
          // The declaring side counts together. The partner sits two places on, so player 3 pairs
          // with (3 + 2) % 4 = 1, and own tricks 4 plus partner's 3 on a bid of 8 show "7/8". The
          // sum needs all four players in the list; otherwise the declarer's own tricks stand
          // alone.
          int tricks = p->getCardTrick;
          if (ps.size() == 4)
            if (PlayerInfo* partner = ps[(p->playerID + 2) % 4]) tricks += partner->getCardTrick;
          counter->setText(std::to_string(tricks) + "/" + b);
        } else {
          counter->setText(t + "/1");
        }
        break;
      }
      case GameMode::Fixed:
        // Counted from minus the seat's target: how far below or above it the player is.
        counter->setText(t);
        break;
    }
  }
}

// Only the flag changes, and the button keeps its look. OnChangeModeBtnClick reads the flag and
// ignores the tap while it is false.
void GameModule::SetGameModeBtnState(bool interactable, bool /*showAnime*/) { isCanChangeMode = interactable; }
void GameModule::InitSandBagText() {}
void GameModule::SetSandBagText() {}
void GameModule::SetHIntBtnState(bool /*interactable*/) {}
GameModule::SpritePtr GameModule::GetBgSprite(int /*index*/) { return nullptr; }

void GameModule::SetGameTable() {
  // The fallback works on a local copy, so an index out of range shows theme 0 without altering
  // the stored setting. Valid values run from 0 to kThemeCount - 1.
  int theme = GameConst::gameThemeIndex;
  if (theme < 0 || theme >= kThemeCount) {
    engine::Log::warning("GameModule: table theme " + std::to_string(theme) + " does not exist; showing theme 0");
    theme = 0;
  }
  const std::string background = "BGImage" + std::to_string(theme);
  SetSprite("TableBG#", FromRecord(SpriteManger::GetThemeSprite(background)));
  ResetGameLogo(false);
}

void GameModule::ClickChangeModeBtn() {
  // The guard keeps a repeated call from adding a second listener, which would open the dialog
  // twice per tap. The flag is set only after the button has been found, so a call that threw can
  // be tried again.
  if (modeHandlerAttached_) return;
  engine::Button* button = Widget("GameMode#")->button();
  if (!button) throw engine::LookupError("GameModule: \"GameMode#\" has no button");
  modeHandlerAttached_ = true;
  // The listener belongs to the button and may outlive the module, so it holds a weak reference
  // and does nothing once the module has gone.
  engine::WeakRef<GameModule> self = weakAs(this);
  button->onClick().addListener([self] {
    if (GameModule* m = self.get()) m->OnChangeModeBtnClick();
  });
}

void GameModule::ClickSettingBtn() {
  // Follows the same attach-once pattern as ClickChangeModeBtn, with a flag of its own so that
  // either button can be attached without the other.
  if (settingHandlerAttached_) return;
  engine::Button* button = Widget("SettingBtn#")->button();
  if (!button) throw engine::LookupError("GameModule: \"SettingBtn#\" has no button");
  settingHandlerAttached_ = true;
  engine::WeakRef<GameModule> self = weakAs(this);
  button->onClick().addListener([self] {
    if (GameModule* m = self.get()) m->OnSettingBtnClick();
  });
}

// ---------------------------------------------------------------------------
// Seats, avatars, badges

void GameModule::SetCardSuitBg() {
  // Only seats 1 to 3 have this panel; the human's seat has none. When the panels are hidden the
  // method stops before refreshing their contents, and it refreshes them only for players that
  // have an AI.
  const bool show = GameConst::showSuit;
  for (int seat = 1; seat <= 3; ++seat) WidgetObject(Seat("CardSuitBg{0}#", seat))->setActive(show);
  if (!show) return;
  auto& ps = players();
  for (size_t i = 1; i < ps.size(); ++i)
    if (ps[i] && ps[i]->mySimpleAI()) ps[i]->mySimpleAI()->UpdateCardSuitInfo(-1, false);
}

void GameModule::SetAiHeadToken() {
  auto& heads = TableLinks::headInfoManger();
  if (IsThreePlayerMode(GameConstThisGame::gameMode)) {
    for (PlayerInfo* p : players()) {
      if (!p || p->playerID > 2) continue;
      const SpritePtr s = HeadSpriteChecked(heads.PlayerHeadIndex(p->playerID));
      // The two widgets are numbered differently: player 2 at seat 3 is drawn in "HeadImage3#" and
      // in "ThreeAnimeHead2#". Using one number for both would put his avatar at the empty top
      // seat.
      SetSprite(Seat("HeadImage{0}#", static_cast<int>(p->seatNumber)), s);
      SetSprite(Seat("ThreeAnimeHead{0}#", p->playerID), s);
    }
    return;
  }
  for (PlayerInfo* p : players()) {
    if (!p) continue;
    const int i = p->playerID;
    const SpritePtr s = HeadSpriteChecked(heads.PlayerHeadIndex(i));
    SetSprite(Seat("HeadImage{0}#", i), s);
    SetSprite(Seat("AnimeHead{0}#", i), s);
    SetSprite(Seat("SoloAnimeHead{0}#", i), s);
  }
}

void GameModule::UpdateHeadImage(int seatIndex, int itemIndex) {
  // The avatar is written to the widgets of all layouts, not just the one in use, so a later
  // change of mode already finds the right picture.
  const SpritePtr s = HeadSpriteChecked(itemIndex);
  SetSprite(Seat("AnimeHead{0}#", seatIndex), s);
  SetSprite(Seat("SoloAnimeHead{0}#", seatIndex), s);
  // The three-player avatars carry player indexes 0..2; seat 3 has none.
  if (seatIndex != 3) SetSprite(Seat("ThreeAnimeHead{0}#", seatIndex), s);
  SetSprite(Seat("HeadImage{0}#", seatIndex), s);
}

GameModule::SpritePtr GameModule::GetHeadSprite(int index) const { return HeadSpriteChecked(index); }

void GameModule::SetShowBidBoardInit() {
  for (int i = 0; i < 4; ++i) {
    // Brings the bid image home after it may have been moved, re-parented or scaled. The parent is
    // set before the position, because an anchored position is relative to the parent, and the
    // text widget beside it supplies the home position.
    engine::Object* badge = WidgetObject(Seat("PlayerCallBid{0}#", i));
    auto* image = Widget(Seat("PlayerBidImage{0}#", i))->rectTransform();
    auto* home = Widget(Seat("PlayerBidText{0}#", i))->rectTransform();
    if (image && home) {
      image->object()->setParent(badge);
      image->setAnchoredPosition(home->anchoredPosition());
      image->setLocalScale({1.f, 1.f, 1.f});
    }
    badge->setActive(false);
  }
}

void GameModule::SetBidBoardInitPos() {
  auto& list = AnimationManager::GetInstance()->bidPosList;
  for (int i = 0; i < 4; ++i)
    if (auto* rect = Widget(Seat("PlayerCallBid{0}#", i))->rectTransform()) list.push_back(rect->localPosition());
}

void GameModule::UpdateBtnState() {
  // Both buttons disappear while the guide is running. Their handlers test the guide as well, so a
  // tap that still gets through shows a tip instead of opening a dialog.
  const bool show = !ShouldShowPlayGuide();
  WidgetObject("GameMode#")->setActive(show);
  WidgetObject("SettingBtn#")->setActive(show);
}

void GameModule::ResetGameLogo(bool isCancel) {
  // The order of the tests matters: isCancel wins and shows the current trump suit even in Spades.
  // Otherwise Spades shows the spade logo and every other mode the logo of all suits. The native
  // size is applied because the image would otherwise keep the previous logo's size.
  SpritePtr logo;
  if (isCancel)
    logo = FromRecord(SpriteManger::GetSuitSprite("Logo", ToInt(GameController::GetInstance()->trumpSuit()), false));
  else if (GameConstThisGame::gameMode == GameMode::Spades)
    logo = FromRecord(SpriteManger::GetSuitSprite("Logo", ToInt(CardSuit::Spade), false));
  else
    logo = FromRecord(SpriteManger::GetAllSuitLogo());
  SetSprite("SuitLogo#", logo, true);
}

// ---------------------------------------------------------------------------
// A resumed round's layout

void GameModule::PlayLastGameInit() {
  // Alpha and raycasts change together, since a panel that is merely transparent would still catch
  // touches.
  auto show = [this](UIWidget* w, bool on) {
    if (auto* g = w->MyCanvasGroup()) {
      g->setAlpha(on ? 1.f : 0.f);
      g->setBlocksRaycasts(on);
    }
  };
  if (IsThreePlayerMode(GameConstThisGame::gameMode)) {
    SetPanelAlpha("OurPointPanel#", 1.f);
    SetPanelAlpha("TheirPointPanel#", 1.f);
    SetPanelAlpha("TheirPointPanel_Left#", 1.f);
    // Index 2 is the top seat, which stays empty with three players, so its panel is hidden. The
    // four-player branch shows it again, which matters after a change of mode.
    for (int i = 0; i < static_cast<int>(playerWidgetList.size()); ++i) show(playerWidgetList[i], i != 2);
    SetModePlayerRootPos(threePosY);
    return;
  }
  SetPanelAlpha("OurPointPanel#", 1.f);
  SetPanelAlpha("TheirPointPanel#", 1.f);
  for (UIWidget* w : playerWidgetList) show(w, true);
  SetModePlayerRootPos(normalPosY);
}

void GameModule::SetModePlayerRootPos(float posY) {
  for (const char* name :
       {"Player1#", "Player1HandCard#", "PlayerRoot1#", "Player3#", "Player3HandCard#", "PlayerRoot3#"}) {
    // Only y changes and each widget keeps its own x, so the left and right seats stay on their
    // sides.
    if (auto* rect = Widget(name)->rectTransform()) rect->setAnchoredPosition({rect->anchoredPosition().x, posY});
  }
  // Runs after the loop above so that the players' transforms are set with the side seats already
  // at their new height.
  for (PlayerInfo* p : players())
    if (p) p->SetTransform();
}

// ---------------------------------------------------------------------------
// Banners, turns, hints

void GameModule::CheckTrumpBroken() {
  // The banner appears once: hasPlaySBAnima is raised before anything is shown, so further calls
  // return here until it is reset elsewhere. Part never shows it.
  auto* gc = GameController::GetInstance();
  if (GameConstThisGame::gameMode == GameMode::Part || gc->hasPlaySBAnima || !gc->trumpBroken) return;
  gc->hasPlaySBAnima = true;
  engine::WeakRef<GameModule> self = weakAs(this);
  auto banner = [self] {
    GameModule* m = self.get();
    if (!m) return;
    auto tpl = AssetManager::GetInstance()->GetAssetByName<engine::UiTemplate>("SBroke");
    if (!tpl) throw engine::LookupError("the banner template \"SBroke\" is missing");
    tpl->instantiate(m->object());
  };
  // When the first-trump guide is due it is opened first and the banner follows 0.02 s later;
  // otherwise the banner is created at once.
  auto& guide = GameLinks::guideManager();
  if (guide.IsFirstTrumpGuide()) {
    guide.ShowPlayGuide_FirstTrump();
    DelayManager::DelayCallBack(0.02f, banner);
  } else {
    engine::guarded("GameModule.CheckTrumpBroken", banner);
  }
}

void GameModule::ToAiTurn() {
  // The two flags are written as a pair so that they can't both be true after this call. Without a
  // state machine there is nothing to update.
  if (auto* fsm = GameFSM::instance) {
    fsm->isAiTurn = true;
    fsm->isPlayerTurn = false;
  }
}

// A toast over the table would show round the edges of a dialog open over it
// (the avatar picker, the settings): the hint is then dropped.
void GameModule::ShowDropCardHint() {
  const auto* views = UIViewController::Instance();
  if (views && !views->currentPresendingViewStack.empty()) return;
  TableLinks::tipsManager().ShowNormalTips(3.5f, "CardPlayingHint", "", true);
}

// The handle of the delayed hint is kept so that StopDropCardTip can cancel it once a card is
// played. The autoplay call keeps no handle and instead checks, when it fires, whether it is still
// a human's turn.
void GameModule::DropCardTip() {
  // Scaled time: 22.5 s of real time in quick game at its time scale of 2.
  delayTipsTask = DelayManager::DelayCallBack(GameConst::quickGame ? 45.f : 15.f, &GameModule::ShowDropCardHint);
  if (AutoPlay::enabled) DelayManager::DelayCallBack(0.3f, &GameModule::AutoPlayHumanCard);
}

void GameModule::StopDropCardTip() { delayTipsTask.Stop(); }

void GameModule::AutoPlayHumanCard() {
  auto* gc = GameController::GetInstance();
  const int now = gc->nowMovePlayerIndex;
  auto* fsm = GameFSM::instance;
  // The turn may have moved on during the delay, so the state and the current player are checked
  // again now.
  if (!fsm || fsm->stateName != "playerTurn" || !gc->IsPlayedByHuman(now)) return;
  // The human's own hand lies open to a declaring partner, whose turn start plays it.
  if (GameConstThisGame::gameMode == GameMode::Part && gc->trumpPlayerIndex == 2 && now == 0) return;
  auto& ps = players();
  if (now < 0 || now >= static_cast<int>(ps.size()) || !ps[now] || !ps[now]->mySimpleAI()) return;
  // The seat's own AI chooses the card, as the second part of its result. A null card or one
  // without a CardView is logged and nothing is played.
  CardInstance* card = ps[now]->mySimpleAI()->DropCardAI().second;
  auto* view = card ? dynamic_cast<CardView*>(card->view) : nullptr;
  if (!view) {
    engine::Log::warning("autoplay: player " + std::to_string(now) + " has no card to tap");
    return;
  }
  // The choice goes through the view's click handler, not straight to DropCard, so autoplay takes
  // the same route as a tap.
  view->OnCardClick();
}

// ---------------------------------------------------------------------------
// Buttons

void GameModule::OnSettingBtnClick() {
  // During the round-end animation the tap is ignored silently, while during the guide it is
  // answered with a short tip.
  if (RoundEndAnimePlaying()) return;
  if (ShouldShowPlayGuide()) {
    TableLinks::tipsManager().ShowNormalTips(2.5f, "ButtonUnavailable", "", true);
    return;
  }
  UIManager::GetInstance()->LoadModule("SettingModule", CanvasType::UICanvas);
  isLookingOther(true);
  PlaySound(SoundType::OpenView);
  // Freezes the running animations while the settings lie over the table. Nothing in this class
  // resumes them, so whoever closes the settings must do it.
  engine::Tweens::pauseAll();
}

void GameModule::OnChangeModeBtnClick() {
  if (RoundEndAnimePlaying() || !isCanChangeMode) return;
  if (ShouldShowPlayGuide()) {
    TableLinks::tipsManager().ShowNormalTips(2.5f, "ButtonUnavailable", "", true);
    return;
  }
  // The table is dimmed and marked as covered before the dialog loads. Whoever closes the dialog
  // has to call SetCovered(false), or the mask stays up.
  SetCovered(true);
  UIManager::GetInstance()->LoadModule("GameModeModule", CanvasType::UICanvas);
}

void GameModule::SetCovered(bool covered) {
  // The mask is optional, but the covered flag is set either way, so code that asks isLookingOther
  // gets the right answer without one.
  if (gameModeMask) gameModeMask->setActive(covered);
  isLookingOther(covered);
}

GameModule* GameModule::Find(engine::WeakRef<GameModule>& kept) {
  // The lookup by name runs only while the kept reference is empty. Once the table is destroyed
  // that reference reads null again, and the next call finds its successor if there is one.
  if (!kept.get())
    if (auto* table = dynamic_cast<GameModule*>(UIManager::GetInstance()->FindModule("GameModule")))
      kept = table->weakAs(table);
  return kept.get();
}

void GameModule::ClickOpenHeadPanel(int seatIndex) {
  if (ShouldShowPlayGuide()) return;
  // In the three-player modes the right-hand seat is player 2's.
  HeadChangePlayerIndex = (seatIndex == 3 && IsThreePlayerMode(GameConstThisGame::gameMode)) ? 2 : seatIndex;
  if (RoundEndAnimePlaying()) return;
  UIManager::GetInstance()->LoadModule("HeadModule", CanvasType::OtherCanvas);
}

void GameModule::SetTopTextInfo() {}

// ---------------------------------------------------------------------------
// The human's turn

void GameModule::SetRightCards() {
  // Emptied first because DarkLightUnLegalCards only appends; without this, last turn's illegal
  // cards would stay in the list.
  unLegalCards.clear();
  auto* gc = GameController::GetInstance();
  auto& ps = players();
  PlayerInfo* human = ps.empty() ? nullptr : ps[0];
  if (!human) return;
  // Cards already in the pool mean the human is following, so his suits depend on the suit of this
  // trick. With an empty pool he leads, no suit constrains him through that argument, and no tip
  // about beating a card is scheduled.
  if (!gc->cardsInDropPool.empty()) {
    human->legalCardSuits = gc->RightCardSuit(human, gc->cardSuitThisTurn);
    // After the turn start has listed the legal cards.
    DelayManager::DelayCallBack(0.2f, [] {
      // The players are read again instead of capturing `human`, because 0.2 s later the list may
      // hold other records.
      auto& now = players();
      if (!now.empty()) GamerDropGuideTip(now[0]);
    });
  } else {
    human->legalCardSuits = gc->RightCardSuit(human);
  }
}

void GameModule::GamerDropGuideTip(PlayerInfo* playerInfo) {
  auto* gc = GameController::GetInstance();
  // An empty pool has no best card to compare with, so the method leaves before maxCardNow is
  // used.
  if (!playerInfo || gc->cardsInDropPool.empty()) return;
  const int best = gc->GetCardValue(gc->maxCardNow);
  // One group that can win is enough. If the best card is worth 12 and the groups end in 9 and 14,
  // the first is skipped and the second triggers the tip. A card of equal value doesn't count as
  // beating it.
  for (const auto& [suit, cards] : playerInfo->GetLegalCardInfoDic()) {
    // Each group runs up by number: its last card is its strongest.
    if (cards.empty() || gc->GetCardValue(cards.back()) <= best) continue;
    auto& guide = GameLinks::guideManager();
    if (guide.ShouldShowThisTipGuide(GuideTipType::DropBiggerCard))
      guide.ShowPlayGuide_Tip(GuideTipType::DropBiggerCard, "");
    return;
  }
}

// Everything but the re-lay of the rest of the hand happens in this frame, so
// that no second touch can reach the hand and the turn has passed on at once.
void GameModule::DropCard(CardInstance* card) {
  auto& ps = players();
  PlayerInfo* human = ps.empty() ? nullptr : ps[0];
  if (!card || !human) return;
  const auto& slots = human->cardsInHand;
  // The check comes before any state changes, so a card that has already been played, or that
  // belongs to another hand, leaves the turn untouched.
  if (std::find(slots.begin(), slots.end(), card) == slots.end()) {
    engine::Log::warning("GameModule: " + card->name() + " is not in the human's hand; not played");
    return;
  }
  auto* gc = GameController::GetInstance();
  // Touches are cut off first, so the hand can't start another play while the rest of this method
  // runs.
  SetTouchable("Player0HandCard#", false);
  GameLinks::guideManager().CloseShowGuideTip();
  StopDropCardTip();
  GameData::ShouldShowNewGameMode(true);
  // The card must leave the hand before the steps below: LimitBtnAfterEnd tests whether the hand
  // is empty, and both the greying and the re-lay go over the cards that remain.
  CardPlay::TakeFromHand(*human, card);
  AnimationManager::GetInstance()->DropThisCardAnim(card, human->seatNumber);
  // The human's own trump breaks trump at once; every other card when it lands.
  if (card->cardSuit == gc->trumpSuit()) gc->trumpBroken = true;
  LimitBtnAfterEnd(human);
  BackCardLightEndTurn();
  engine::WeakRef<GameModule> self = weakAs(this);
  // The tween animates nothing and serves as a 0.1 s timer. After it the remaining cards close the
  // gap, provided the module still exists.
  engine::Tweens::value(0.f, 1.f, 0.1f, [](float) {})->setTarget(this)->onComplete([self] {
    if (GameModule* m = self.get()) m->ReLayHumanHand();
  });
  // The flag is cleared even when no tagged toast is found, for example because it has already
  // gone by itself.
  if (isAttentSuit) {
    if (engine::Object* toast = engine().findWithTag("TextAtt")) engine().destroy(toast);
    isAttentSuit = false;
  }
  // The index wraps at the number of players: with four, 3 goes to 0; with three, 2 goes to 0.
  gc->nowMovePlayerIndex = (gc->nowMovePlayerIndex + 1) % gc->PlayerCount();
}

void GameModule::LimitBtnAfterEnd(PlayerInfo* playerInfo) {
  // Does nothing while the player still holds cards. In Part the partner's hand counts too, so
  // after player 0's last card the buttons stay live until player 2 has also run out.
  if (!playerInfo || !playerInfo->handCardInfoDic.empty()) return;
  auto& ps = players();
  if (GameConstThisGame::gameMode == GameMode::Part && ps.size() == 4) {
    const PlayerInfo* partner = ps[(playerInfo->playerID + 2) % 4];
    if (partner && !partner->handCardInfoDic.empty()) return;
  }
  // No dialog opens during the last trick and the round-end animation.
  SetTouchable("TopGroup#", false);
  for (int i = 0; i < 4; ++i) SetTouchable(Seat("Player{0}#", i), false);
}

void GameModule::BackCardLightEndTurn() {
  auto& ps = players();
  if (ps.empty() || !ps[0]) return;
  // The colour is copied field by field because TintPicture takes a CardColor and the member is an
  // engine::Color. The whole remaining hand is greyed, legal or not, and DarkLightUnLegalCards
  // lights the playable part again.
  const CardColor grey{cardBlackColor.r, cardBlackColor.g, cardBlackColor.b, cardBlackColor.a};
  for (CardInstance* c : ps[0]->cardsInHand)
    if (c && c->view) c->view->TintPicture(grey, 0.2f);
}

void GameModule::BackCardLightEndTurn(PlayerInfo* hand) {
  // Applies to an open partner hand only: in any mode but Part, or when player 0 is not the
  // declarer, the given hand keeps its colours.
  if (!hand || GameConstThisGame::gameMode != GameMode::Part || GameController::GetInstance()->trumpPlayerIndex != 0)
    return;
  const CardColor grey{cardBlackColor.r, cardBlackColor.g, cardBlackColor.b, cardBlackColor.a};
  for (CardInstance* c : hand->cardsInHand)
    if (c && c->view) c->view->TintPicture(grey, 0.2f);
}

void GameModule::ReLayHumanHand() {
  auto& ps = players();
  if (ps.empty() || !ps[0]) return;
  auto* pos = CardPosManager::GetInstance();
  const auto& hand = ps[0]->cardsInHand;
  const auto slots = pos->CardsInHandPos(hand);
  const int n = static_cast<int>(slots.size());
  int k = 0;
  for (CardInstance* c : hand) {
    if (!c) continue;
    // Slots are handed out from the far end: with five slots the first card gets slot 4 and the
    // last gets slot 0. The counter advances only for real cards, so a null entry leaves no gap in
    // the arc.
    const engine::Vec3 slot = slots[n - 1 - k++];
    // The resting place is stored at once, while the view takes 0.2 s to glide there. It is also
    // stored for a card without a CardView, which has nothing to animate.
    c->defaultPos = slot.xy();
    auto* view = dynamic_cast<CardView*>(c->view);
    if (!view || !view->myRect) continue;
    engine::UiTweens::anchorPos(view->myRect, slot.xy(), 0.2f);
    engine::Tweens::localRotate(view->object(), pos->CardInHandAngle(slot), 0.2f);
  }
}

void GameModule::DarkLightUnLegalCards() {
  auto& ps = players();
  if (ps.empty() || !ps[0]) return;
  const CardColor white = CardInstance::whiteColor;
  for (CardInstance* c : ps[0]->cardsInHand) {
    if (!c) continue;
    const auto& legal = ps[0]->legalCards;
    if (std::find(legal.begin(), legal.end(), c) != legal.end()) {
      if (c->view) c->view->TintPicture(white, 0.2f);
    } else {
      // An illegal card is only listed and keeps the tint it already has, so the grey left by the
      // end of the previous turn is what marks it as unplayable.
      unLegalCards.push_back(c);
    }
  }
  // In Part player 2's hand can be the open one, so it is left out here and lit by the overload
  // that takes a hand.
  const bool part = GameConstThisGame::gameMode == GameMode::Part;
  for (size_t i = 1; i < ps.size(); ++i) {
    if (!ps[i] || (part && i == 2)) continue;
    for (CardInstance* c : ps[i]->cardsInHand)
      if (c && c->view) c->view->TintPicture(white, 0.2f);
  }
}

void GameModule::DarkLightUnLegalCards(PlayerInfo* hand) {
  if (!hand) return;
  const CardColor white = CardInstance::whiteColor;
  for (CardInstance* c : hand->cardsInHand) {
    if (!c) continue;
    if (std::find(hand->legalCards.begin(), hand->legalCards.end(), c) != hand->legalCards.end()) {
      if (c->view) c->view->TintPicture(white, 0.2f);
    } else {
      unLegalCards.push_back(c);
    }
  }
  // Mirrors the method above with the roles exchanged: the given hand is split into legal and
  // illegal, and in Part the human's own hand is the one left alone. Illegal cards join the same
  // list, so it has to be cleared between turns.
  const bool part = GameConstThisGame::gameMode == GameMode::Part;
  for (PlayerInfo* p : players()) {
    if (!p || p == hand || (part && p->playerID == 0)) continue;
    for (CardInstance* c : p->cardsInHand)
      if (c && c->view) c->view->TintPicture(white, 0.2f);
  }
}

// ---------------------------------------------------------------------------
// Widgets for the game core

engine::Object* GameModule::FindWidgetObject(const std::string& widget) { return WidgetObject(widget); }

engine::Vec3 GameModule::WidgetWorldPosition(const std::string& widget) {
  // A widget without a rect gives the zero vector, which a caller can't tell from a real position
  // at the origin.
  auto* rect = Widget(widget)->rectTransform();
  return rect ? rect->position() : engine::Vec3{};
}

void GameModule::SetTouchable(const std::string& widget, bool on) {
  // Changes only whether the widget takes touches, not how it looks. A missing canvas group
  // throws, since a lock that silently failed would let a second card be played.
  auto* group = Widget(widget)->MyCanvasGroup();
  if (!group) throw engine::LookupError("GameModule: widget \"" + widget + "\" has no canvas group");
  group->setBlocksRaycasts(on);
}

void GameModule::SetWidgetAlpha(const std::string& widget, float alpha) { SetPanelAlpha(widget, alpha); }

// The list is written by hand and has to follow the lookups in the code: a widget name used
// elsewhere but not added here is not covered by the template's data test.
std::vector<std::string> GameModule::WidgetNames() {
  std::vector<std::string> names;
  for (const char* format :
       {"Player{0}#", "PlayerCallBid{0}#", "PlayerBidImage{0}#", "PlayerBidText{0}#", "ShowBid{0}#", "CallNilFlag{0}#",
        "CallNilText{0}#", "Tie{0}#", "HeadImage{0}#", "AnimeHead{0}#", "SoloAnimeHead{0}#", "Player{0}HandCard#",
        "PlayerRoot{0}#", "DropPos{0}#", "SoloScoreText{0}#", "SoloPlayer{0}#"})
    for (int i = 0; i < 4; ++i) names.push_back(Seat(format, i));
  for (const char* format : {"ThreeAnimeHead{0}#", "ThreeHeadRoot{0}#", "ThreeHeadPanelRoot{0}#", "ThreeScoreText{0}#",
                             "ThreePlayer{0}#", "ThreePanel{0}#"})
    for (int i = 0; i < 3; ++i) names.push_back(Seat(format, i));
  for (const char* format :
       {"SoloHeadRoot{0}#", "HeadRoot{0}#", "SoloPanel{0}#", "SoloHeadPanelRoot{0}#", "MultiPanel{0}#", "MultiHeadPanelRoot{0}#"})
    for (int i = 0; i < 2; ++i) names.push_back(Seat(format, i));
  // Starts at 1 because the human's seat has no such panel, matching the loop in SetCardSuitBg.
  for (int seat = 1; seat <= 3; ++seat) names.push_back(Seat("CardSuitBg{0}#", seat));
  for (const char* name :
       {"Goal#", "SuitLogo#", "TableLogo#", "TableBG#", "SettingBtn#", "GameMode#", "GameModeMark#", "TopGroup#",
        "EmoRoot#", "PlayerExpPanel#", "LvlPos#", "ExpProgressImage#", "CardRoot#", "GamePointPanelRoot#",
        "OurPointPanel#", "TheirPointPanel#", "TheirPointPanel_Left#", "OurCurScore#", "TheirCurScore#",
        "OurAnimeHeadPanel#", "TheirAnimeHeadPanel#", "OurText#", "TheirText#"})
    names.push_back(name);
  return names;
}

// ---------------------------------------------------------------------------
// Template type

namespace {

}  // namespace

void GameModule::RegisterType() {
  engine::ComponentRegistry::add<GameModule>(
      "GameModule", [](engine::Object* o, const pugi::xml_node& node) -> engine::Component* {
        engine::Props p(node);
        auto* m = o->addComponent<GameModule>();
        // The attribute names repeat the member names exactly, "suitSpirte" included, so a
        // template must use the same spelling.
        m->headSprite = p.sprites("headSprite");
        m->tieSprite = p.sprites("tieSprite");
        m->nilSprite = p.sprites("nilSprite");
        m->suitSpirte = p.sprites("suitSpirte");
        m->BidSuitSprite = p.sprites("BidSuitSprite");
        // These attributes are read through the template context below and not through the props,
        // so they are marked as used here; otherwise checkAllUsed would count them as unknown.
        for (const char* attr : {"myUIView", "tipsTrans", "cardAreaRect", "headPanelViewList"}) p.use(attr);
        // Each reference is delivered through a callback that fills the member, so the pointers
        // keep their initial values until their targets are resolved, and for good if there is no
        // current context.
        if (auto* ctx = engine::TemplateContext::current()) {
          ctx->reference<engine::View>(o, node, "myUIView", [m](engine::View* v) { m->myUIView = v; });
          ctx->reference<engine::RectTransform>(o, node, "tipsTrans", [m](engine::RectTransform* r) { m->tipsTrans = r; });
          ctx->reference<engine::RectTransform>(o, node, "cardAreaRect",
                                                [m](engine::RectTransform* r) { m->cardAreaRect = r; });
          ctx->references<engine::View>(o, node, "headPanelViewList",
                                        [m](std::vector<engine::View*> views) { m->headPanelViewList = views; });
        }
        p.checkAllUsed();
        return m;
      });
  // Registers the avatar tap under its name, so it can be called by that name with a seat index.
  engine::ComponentRegistry::addMethod("GameModule", "ClickOpenHeadPanel", &GameModule::ClickOpenHeadPanel);
}

}  // namespace Korvane::Quelt
