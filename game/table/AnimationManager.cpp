// The hand half of AnimationManager: the per-hand reset, the table before a
// hand, the match-start intro, the deal and the re-lay after the trump choice.
#include "game/table/AnimationManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LookupError.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/view/View.h"
#include "framework/effects/ParticleManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/tool/DelayManager.h"
#include "framework/tool/SystemDefine.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIViewController.h"
#include "framework/ui/UIWidget.h"
#include "framework/widgets/CanvasSize.h"
#include "framework/widgets/Utils.h"
#include "game/core/CardInstance.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/core/RoundScope.h"
#include "game/table/CardController.h"
#include "game/table/CardPosManager.h"
#include "game/table/CardView.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

using engine::Vec2;
using engine::Vec3;
using engine::Wait;
using KorvaneFrame::Tool::Extend::CoroutineEx;

namespace {

// This is a reference to the controller's own list, not a copy. Entries can be null, so loops over
// it test the pointer first.
std::vector<PlayerInfo*>& players() { return PlayerController::GetInstance()->playerInfos; }

// Cards per hand: 13, or 16 in the three-player modes.
int HandLength() { return IsThreePlayerMode(GameConstThisGame::gameMode) ? 16 : 13; }

// The match-start intro's offsets from the reference canvas of 1080 x 1920.
Vec2 CanvasOffset() { return {(CanvasSize::Width - 1080.f) / 2.f, (CanvasSize::Height - 1920.f) / 2.f}; }

// Where the avatars of the solo and partner intros sit in their panels: avatar i.
constexpr Vec2 kPanelHeadPos[4] = {{343.f, -147.f}, {115.f, -98.f}, {115.f, -98.f}, {343.f, -147.f}};

}  // namespace

// ---------------------------------------------------------------------------
// Shared helpers

GameModule* AnimationManager::gameModule() {
  // The result is null in a run without a table screen. A caller either tests it or goes through
  // Widget, which throws.
  if (auto* kept = gameModule_.get()) return dynamic_cast<GameModule*>(kept);
  // Model-only runs (the arena, the rules tests) build no game scene, hence no
  // canvases and no table; asking for a canvas there would log each one missing.
  using KorvaneFrame::Tool::SystemDefine;
  if (!SystemDefine::Initialised() || !SystemDefine::CanvasAt(0)) return nullptr;
  KorvaneFrame::UI::UIModuleBase* found = KorvaneFrame::UI::UIManager::GetInstance()->FindModule("GameModule");
  auto* table = dynamic_cast<GameModule*>(found);
  // Only a successful find is kept, so a call made before the table exists does not stop a later
  // call from finding it.
  if (table) gameModule_ = found->weakAs(found);
  return table;
}

engine::Object* AnimationManager::Widget(const std::string& name) {
  GameModule* table = gameModule();
  // A missing table raises an exception here instead of returning null. Steps that may run without
  // a screen therefore check gameModule() before they ask for a widget.
  if (!table) throw engine::LookupError("AnimationManager: no table screen for \"" + name + "\"");
  return table->FindWidgetObject(name);
}

// Only the first "{0}" is replaced: Named("Player{0}#", 2) gives "Player2#". A format without the
// mark comes back unchanged.
std::string AnimationManager::Named(const char* format, int i) {
  std::string s = format;
  if (const auto at = s.find("{0}"); at != std::string::npos) s.replace(at, 3, std::to_string(i));
  return s;
}

engine::Object* AnimationManager::CardObject(const CardInstance* card) {
  // A null card, a card without a view and a view of another type all give null, so callers need
  // one test for the three cases.
  auto* view = card ? dynamic_cast<CardView*>(card->view) : nullptr;
  return view ? view->object() : nullptr;
}

engine::RectTransform* AnimationManager::CardRect(const CardInstance* card) {
  auto* view = card ? dynamic_cast<CardView*>(card->view) : nullptr;
  return view ? view->myRect : nullptr;
}

engine::Object* AnimationManager::Deck() {
  return engine::Engine::hasCurrent() ? engine::Engine::current().findWithTag("CardsList") : nullptr;
}

engine::RectTransform* AnimationManager::RectOf(engine::Object* o) {
  // A null object throws as well, reported under the name "?", so the result can be used without a
  // test.
  auto* r = o ? engine::RectTransform::of(o) : nullptr;
  if (!r) throw engine::LookupError("AnimationManager: \"" + (o ? o->name() : std::string("?")) + "\" has no rect");
  return r;
}

engine::CanvasGroup* AnimationManager::GroupOf(engine::Object* o) {
  auto* g = o ? o->getComponent<engine::CanvasGroup>() : nullptr;
  if (!g) throw engine::LookupError("AnimationManager: \"" + (o ? o->name() : std::string("?")) + "\" has no canvas group");
  return g;
}

void AnimationManager::PlaySound(SoundType type) {
  if (SoundManager::instance) SoundManager::instance->PlaySound(type);
}

// ---------------------------------------------------------------------------
// The per-hand reset

void AnimationManager::AnimationInit() {
  cardIndex = 0;
  nowFinishedAnimaCards = 0;
  isEndBid = false;
  hasBeenPlaySBrokeEmotion = false;
  firstAchieveGoalBid = true;
  turnIndex = 0;
  // The pool holds plain pointers, so clearing it forgets the cards of the last hand without
  // destroying them.
  inDropCardsPool.clear();
  // These zeros only hold the place until FillStartCardsPos replaces whole arrays before the deal,
  // which is also how a hand of 16 gets its own slots. In the three-player modes startCardsPos3 is
  // not refilled and keeps its 13 zeros.
  for (Positions* slots : {&startCardsPos0, &startCardsPos1, &startCardsPos2, &startCardsPos3})
    slots->assign(13, Vec3{});
  // An intro still running belongs to a match that has ended: it must not deal.
  if (gameInitAnimCor_ && gameInitAnimCor_->Running()) gameInitAnimCor_->ForceStop();
  IGameModule& table = GameLinks::gameModule();
  table.SetTouchable("TopGroup#", true);
  for (int i = 0; i < 4; ++i) table.SetTouchable(Named("Player{0}#", i), true);
  if (auto* controller = UIViewController::Instance()) controller->roundEndAnimePlaying = false;
  engine::guarded("AnimationManager.AnimationInit", [] {
    if (auto* particles = ParticleManager::Instance()) particles->CloseAllEffect();
  });
}

// Returning *this as the base type copies only the AnimationSnapshotState part of the object.
AnimationSnapshotState AnimationManager::GetSnapshotState() { return *this; }

void AnimationManager::SetSnapshotState(const AnimationSnapshotState& state) {
  // The cast limits the assignment to the base part. The slot arrays, the landed cards, the kept
  // table and the routine handles stay as they are, so restoring a snapshot does not lay out any
  // cards.
  static_cast<AnimationSnapshotState&>(*this) = state;
}

// ---------------------------------------------------------------------------
// The table before a hand

void AnimationManager::TryShowGameBeginAnimation() {
  // The table is cleared before the guide is asked, so a guided start also begins from hidden
  // panels.
  BeforeNewGameAnime();
  IGuideManager& guide = GameLinks::guideManager();
  // The guide's entrance takes the place of the intro and the deal, and this path leaves the
  // round-end state untouched.
  if (guide.IsGuideEntrance()) {
    guide.ShowPlayerGuide_Entrance();
    return;
  }
  // GameBeginAnimation reads roundEnd to know whether a match starts.
  GameBeginAnimation();
  // GameBeginAnimation only starts the intro and returns, so this runs while the intro is still
  // playing, not after it.
  GameController::GetInstance()->SetRoundEndState();
}

void AnimationManager::BeforeNewGameAnime() {
  GameModule* table = gameModule();
  if (!table) return;
  for (const char* panel : {"OurAnimeHeadPanel#", "TheirAnimeHeadPanel#"})
    RectOf(Widget(panel))->setLocalScale({1.f, 1.f, 1.f});
  // The Part intro fades these texts out through their own colour, so the colour has to be set
  // back here. They stay inactive until that intro switches them on.
  for (const char* text : {"OurText#", "TheirText#"}) {
    engine::Object* o = Widget(text);
    if (auto* t = o->getComponent<engine::Text>()) t->setColor(engine::Color::white());
    o->setActive(false);
  }
  // The score panels start invisible. Either the intro fades in the ones its layout uses, or
  // PlayLastGameInit sets them when no intro plays.
  for (const char* panel : {"OurPointPanel#", "TheirPointPanel#", "TheirPointPanel_Left#"}) {
    engine::Object* o = Widget(panel);
    GroupOf(o)->setAlpha(0.f);
    RectOf(o)->setLocalScale({1.f, 1.f, 1.f});
  }
  for (KorvaneFrame::UI::UIWidget* seat : table->playerWidgetList) {
    engine::CanvasGroup* g = GroupOf(seat->object());
    g->setAlpha(0.f);
    g->setBlocksRaycasts(true);
  }
  table->SetModePlayerRootPos(IsThreePlayerMode(GameConstThisGame::gameMode) ? GameModule::threePosY
                                                                              : GameModule::normalPosY);
  table->SetPlayerInitState();
}

void AnimationManager::GameBeginAnimation() {
  // A set roundEnd means a new match, which gets the intro first. Otherwise the match goes on, and
  // the panels are set at once before the deal.
  if (GameController::GetInstance()->roundEnd()) {
    GameInitAnimation();
    return;
  }
  // The score panels and seat panels of the mode, as the intro leaves them.
  if (GameModule* table = gameModule()) table->PlayLastGameInit();
  SortCardAnimation();
}

// ---------------------------------------------------------------------------
// The match-start intro

void AnimationManager::GameInitAnimation() {
  // Only one intro may run. The force-stop also drops the old intro's completion step, which would
  // otherwise start a second deal.
  if (gameInitAnimCor_ && gameInitAnimCor_->Running()) gameInitAnimCor_->ForceStop();
  if (!gameModule()) {
    SortCardAnimation();  // nothing to show: the deal at once
    return;
  }
  const GameMode mode = GameConstThisGame::gameMode;
  // The three-player test comes first, Part has its own layout, and the remaining modes share the
  // solo one.
  engine::Routine routine = IsThreePlayerMode(mode)  ? GameInitAnimation_Three()
                            : mode == GameMode::Part ? GameInitAnimation_Part()
                                                     : GameInitAnimation_Solo();
  // The handle is kept so that AnimationInit can stop an intro that outlives its match.
  gameInitAnimCor_ = CoroutineEx::Start(std::move(routine));
  // Ended or stopped, the intro hands over to the deal; a force-stop drops this.
  gameInitAnimCor_->OnComplete(
      [token = RoundScope::Capture()](bool) {
        // The token is taken when the intro starts. If that round is gone by the time the intro
        // ends, no deal follows.
        if (token.Alive()) AnimationManager::GetInstance()->SortCardAnimation();
      });
}

void AnimationManager::OpenIntro() {
  for (engine::View* view : gameModule()->headPanelViewList) {
    view->setVisible(false);
    view->show();
  }
}

void AnimationManager::CloseIntro() {
  for (engine::View* view : gameModule()->headPanelViewList) view->hide();
}

// The avatar of each (avatar, seat) goes under the seat's trick root where it
// stands on screen, and flies onto the seat in 0.5 s.
void AnimationManager::AvatarsToSeats(const char* format, const std::vector<std::pair<int, int>>& avatarSeats, Vec2 to) {
  // The pair {2, 3} lands avatar 2 under "PlayerRoot3#". The target is measured inside the seat's
  // root, so one value serves all the seats.
  for (const auto& [avatar, seat] : avatarSeats) {
    engine::Object* head = Widget(Named(format, avatar));
    Utils::SetParentKeepingPlace(head, Widget(Named("PlayerRoot{0}#", seat)));
    engine::UiTweens::anchorPos(RectOf(head), to, 0.5f);
  }
}

// Every seat panel fades in; in the three-player layout not the empty top one
// ("Player2#": the character '2' at index 6).
void AnimationManager::SeatPanelsAppear(bool skipTopSeat) {
  for (KorvaneFrame::UI::UIWidget* seat : gameModule()->playerWidgetList) {
    const std::string& name = seat->object()->name();
    if (skipTopSeat && name.size() > 6 && name[6] == '2') continue;
    engine::UiTweens::fade(GroupOf(seat->object()), 1.f, 0.3f);
  }
}

// A panel's row: a move of 0.5 s, then a scale of 0.5 s, which the fades the
// caller joins start with.
std::shared_ptr<engine::Sequence> AnimationManager::PanelRow(engine::Object* panel, Vec2 to, Vec3 scale) {
  // A tween that the caller joins attaches to the last appended step, the scale. It therefore
  // starts 0.5 s in, and the whole row takes 1 s.
  auto seq = engine::Tweens::sequence();
  seq->append(engine::UiTweens::anchorPos(RectOf(panel), to, 0.5f));
  seq->append(engine::Tweens::scale(panel, scale, 0.5f));
  seq->setTarget(panel);
  return seq;
}

// The two intro panels back at scale 1, and the four avatars back in them,
// avatar i under root rootOf(i), where the next intro shows them.
void AnimationManager::AvatarsHome(const char* format, const char* rootFormat, int (*rootOf)(int)) {
  for (const char* panel : {"OurAnimeHeadPanel#", "TheirAnimeHeadPanel#"})
    RectOf(Widget(panel))->setLocalScale({1.f, 1.f, 1.f});
  // rootOf decides which avatars share a root: with i / 2 avatar 2 goes to root 1, with i % 2 it
  // goes to root 0.
  for (int i = 0; i < 4; ++i) {
    engine::Object* head = Widget(Named(format, i));
    // The parent is set before the position, because an anchored position is measured against the
    // parent.
    head->setParent(Widget(Named(rootFormat, rootOf(i))));
    RectOf(head)->setAnchoredPosition(kPanelHeadPos[i]);
  }
}

// The steps add up to 3 s: 1 s of show, 0.5 s of flight, 0.5 s for the seats to appear and 1 s for
// the panels to shrink into the score panels.
engine::Routine AnimationManager::GameInitAnimation_Solo() {
  OpenIntro();
  co_yield Wait::seconds(1.f);
  AvatarsToSeats("SoloAnimeHead{0}#", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {85.f, -81.f});
  co_yield Wait::seconds(0.5f);
  SeatPanelsAppear(false);
  co_yield Wait::seconds(0.5f);
  // The offset widens the targets with the canvas. At 1200 x 2000 it is {60, 40}, so our panel
  // ends at {-432, -297} and theirs at {432, 727}; at 1080 x 1920 it is zero.
  const Vec2 d = CanvasOffset();
  const Vec3 scale{0.45f, 0.8f, 0.f};
  engine::Object* ours = Widget("OurAnimeHeadPanel#");
  // The panel moves for 0.5 s and then shrinks. The two fades run from 0.5 s to 0.8 s, so the
  // score panel appears while the intro panel vanishes.
  PanelRow(ours, {-372.f - d.x, -257.f - d.y}, scale)
      ->join(engine::UiTweens::fade(GroupOf(ours), 0.f, 0.3f))
      ->join(engine::UiTweens::fade(GroupOf(Widget("OurPointPanel#")), 1.f, 0.3f));
  engine::Object* theirs = Widget("TheirAnimeHeadPanel#");
  PanelRow(theirs, {372.f + d.x, 687.f + d.y}, scale)
      ->join(engine::UiTweens::fade(GroupOf(theirs), 0.f, 0.3f))
      ->join(engine::UiTweens::fade(GroupOf(Widget("TheirPointPanel#")), 1.f, 0.3f));
  // This wait covers the full length of the rows. Resetting the panels earlier would clash with
  // tweens still writing their scale.
  co_yield Wait::seconds(1.f);
  // Avatars 0 and 1 under root 0, 2 and 3 under root 1.
  AvatarsHome("SoloAnimeHead{0}#", "SoloHeadRoot{0}#", [](int i) { return i / 2; });
  CloseIntro();
}

engine::Routine AnimationManager::GameInitAnimation_Part() {
  OpenIntro();
  co_yield Wait::seconds(1.f);
  AvatarsToSeats("AnimeHead{0}#", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {85.f, -81.f});
  // The flight takes 0.5 s. The texts start to pulse 0.2 s into it, and their two steps of 0.15 s
  // end together with it.
  co_yield Wait::seconds(0.2f);
  for (const char* name : {"OurText#", "TheirText#"}) {
    engine::Object* text = Widget(name);
    text->setActive(true);
    auto pulse = engine::Tweens::sequence();
    pulse->append(engine::Tweens::scale(text, 1.3f, 0.15f));
    pulse->append(engine::Tweens::scale(text, 1.f, 0.15f));
    pulse->setTarget(text);
  }
  co_yield Wait::seconds(0.3f);
  SeatPanelsAppear(false);
  co_yield Wait::seconds(0.5f);
  const Vec2 d = CanvasOffset();
  struct Row {
    const char* panel;
    Vec2 to;
    const char* text;
    const char* points;
  };
  for (const Row& row : {Row{"OurAnimeHeadPanel#", {-372.f - d.x, -257.f - d.y}, "OurText#", "OurPointPanel#"},
                         Row{"TheirAnimeHeadPanel#", {372.f + d.x, -257.f - d.y}, "TheirText#", "TheirPointPanel#"}}) {
    engine::Object* panel = Widget(row.panel);
    // The text fades through its own component, not a canvas group. It is looked up before the row
    // is built, so a missing one throws before that panel starts to move.
    auto* text = Widget(row.text)->getComponent<engine::Text>();
    if (!text) throw engine::LookupError(std::string("AnimationManager: \"") + row.text + "\" has no text");
    PanelRow(panel, row.to, {0.45f, 0.8f, 0.f})
        ->join(engine::UiTweens::fade(GroupOf(panel), 0.f, 0.3f))
        ->join(engine::UiTweens::fade(text, 0.f, 0.2f))
        ->join(engine::UiTweens::fade(GroupOf(Widget(row.points)), 1.f, 0.3f));
  }
  co_yield Wait::seconds(1.f);
  // The avatars of a team under one root.
  AvatarsHome("AnimeHead{0}#", "HeadRoot{0}#", [](int i) { return i % 2; });
  CloseIntro();
}

engine::Routine AnimationManager::GameInitAnimation_Three() {
  OpenIntro();
  co_yield Wait::seconds(1.f);
  // Players 0, 1, 2 sit at seats 0, 1, 3.
  std::vector<std::pair<int, int>> avatarSeats;
  // The seat is read from the player because avatar and seat numbers differ here. Null entries and
  // ids above 2 have no avatar in this layout.
  for (PlayerInfo* p : players())
    if (p && p->playerID <= 2) avatarSeats.emplace_back(p->playerID, static_cast<int>(p->seatNumber));
  AvatarsToSeats("ThreeAnimeHead{0}#", avatarSeats, {84.8f, -135.7f});
  co_yield Wait::seconds(0.5f);
  SeatPanelsAppear(true);
  co_yield Wait::seconds(0.5f);
  const Vec2 d = CanvasOffset();
  struct Row {
    const char* root;
    Vec2 to;
    const char* fadesOut;  // the intro panel that fades with the scale, if any
    const char* points;
  };
  for (const Row& row :
       {Row{"ThreeHeadPanelRoot0#", {-372.f - d.x, -464.f - d.y}, "OurAnimeHeadPanel#", "OurPointPanel#"},
        Row{"ThreeHeadPanelRoot1#", {-372.f - d.x, 200.f + d.y}, "TheirAnimeHeadPanel#", "TheirPointPanel_Left#"},
        Row{"ThreeHeadPanelRoot2#", {372.f + d.x, 200.f + d.y}, nullptr, "TheirPointPanel#"}}) {
    auto seq = PanelRow(Widget(row.root), row.to, {1.f, 0.8f, 0.f});
    // The third row names no panel, so each of the two intro panels is faded by exactly one row.
    if (row.fadesOut) seq->join(engine::UiTweens::fade(GroupOf(Widget(row.fadesOut)), 0.f, 0.2f));
    seq->join(engine::UiTweens::fade(GroupOf(Widget(row.points)), 1.f, 0.3f));
  }
  co_yield Wait::seconds(1.f);
  // The player roots themselves were moved and scaled here, so both their position and their scale
  // are put back before the avatars return to them.
  const Vec2 home[3] = {{0.f, -104.f}, {-128.f, -138.f}, {128.f, -138.f}};
  for (int p = 0; p < 3; ++p) {
    engine::RectTransform* root = RectOf(Widget(Named("ThreeHeadPanelRoot{0}#", p)));
    root->setLocalScale({1.f, 1.f, 1.f});
    root->setAnchoredPosition(home[p]);
    engine::Object* head = Widget(Named("ThreeAnimeHead{0}#", p));
    head->setParent(Widget(Named("ThreeHeadRoot{0}#", p)));
    RectOf(head)->setAnchoredPosition({105.f, -150.f});
  }
  CloseIntro();
}

// ---------------------------------------------------------------------------
// The deal

void AnimationManager::SortCardAnimation() {
  PlaySound(SoundType::GiveCard);
  // The deck lies at the hand of the seat before the first mover.
  const int first = GameController::GetInstance()->firstMovePlayerIndex - 1;
  // Both the deck and the table are needed: without a table the widget lookup below would throw.
  // The deal goes on even when the deck cannot be placed.
  if (engine::Object* deck = Deck(); deck && gameModule()) {
    // The index before 0 wraps to 3: first mover 0 puts the deck at "Player3HandCard#", first
    // mover 2 at "Player1HandCard#".
    const Vec3 at = RectOf(Widget(Named("Player{0}HandCard#", first < 0 ? 3 : first)))->position();
    RectOf(deck)->setPosition(at);
  }
  // The callback fetches the singleton when it fires, and the round's scope drops it if the round
  // has been replaced meanwhile.
  DelayManager::DelayCallBack(0.06f, RoundScope::Bind([] { AnimationManager::GetInstance()->GetCardsAnimation(); }));
}

void AnimationManager::FillStartCardsPos() {
  auto* pos = CardPosManager::GetInstance();
  pos->SetXYA();
  auto& ps = players();
  // Players are picked here by their place in the list, while SlotsOf picks an array by playerID.
  // The list must be in id order for the two to agree. A place past the end gives null.
  auto player = [&ps](size_t i) { return i < ps.size() ? ps[i] : nullptr; };
  startCardsPos0 = pos->CardsInHandPos();
  startCardsPos1 = pos->CardsVertical(player(1));
  if (IsThreePlayerMode(GameConstThisGame::gameMode)) {
    startCardsPos2 = pos->CardsVertical(player(2));  // player 2 sits at the right seat
  } else {
    startCardsPos2 = pos->CardsHorizontal(player(2));
    startCardsPos3 = pos->CardsVertical(player(3));
  }
}

const AnimationManager::Positions& AnimationManager::SlotsOf(const PlayerInfo* player) const {
  // A null player gets the slots of player 0. The result refers to the member array, so a later
  // FillStartCardsPos changes what it shows.
  switch (player ? player->playerID : 0) {
    case 1: return startCardsPos1;
    case 2: return startCardsPos2;
    case 3: return startCardsPos3;
    default: return startCardsPos0;
  }
}

void AnimationManager::GetCardsAnimation() {
  // The slots must be filled before the first step fires, because GiveCardAnime only reads them.
  FillStartCardsPos();
  const int length = HandLength();
  // All the steps are scheduled at once. Step i fires after i * 0.06 s, so the last comes at 0.72
  // s for 13 cards and at 0.9 s for 16.
  for (int i = 0; i < length; ++i) {
    const bool last = i == length - 1;
    // In single precision, as the step times have always been computed.
    const float at = static_cast<float>(i) * 0.06f;
    DelayManager::DelayCallBack(at, RoundScope::Bind([i, last] {
      auto* self = AnimationManager::GetInstance();
      self->GiveCardAnime(i);
      if (!last) return;
      // The kitty goes before the deck is moved away. SetParentKeepingPlace keeps a card where it
      // is on screen, so a kitty card still under the deck would otherwise fly in from the deck's
      // far position.
      self->PutOutLeaveCards();
      if (engine::Object* deck = Deck()) RectOf(deck)->setLocalPosition({2000.f, 0.f, 0.f});
      // The delay counts from the last step, so with 13 cards the bidding starts about 1.92 s
      // after the first. By then the last cards' flights of 0.4 s are over.
      DelayManager::DelayCallBack(1.2f, RoundScope::Bind([] { AnimationManager::GetInstance()->CallBidAnim(); }));
      self->cardIndex = 0;
    }));
  }
}

void AnimationManager::GiveCardAnime(int turnIndex) {
  const int length = HandLength();
  const bool three = IsThreePlayerMode(GameConstThisGame::gameMode);
  auto* pos = CardPosManager::GetInstance();
  engine::Object* deck = Deck();
  for (PlayerInfo* p : players()) {
    if (!p) continue;
    // Player 0's hand is dealt from its end: with 13 cards, step 0 takes card 12 and step 12 takes
    // card 0. The others are dealt from card 0 up. The target slot is turnIndex for everyone.
    const int slot = p->playerID == 0 ? length - 1 - turnIndex : turnIndex;
    // A hand shorter than the mode's length skips the steps that point past its end, and the other
    // players still get their cards.
    if (slot < 0 || slot >= static_cast<int>(p->cardsInHand.size())) continue;
    CardInstance* card = p->cardsInHand[slot];
    const Positions& slots = SlotsOf(p);
    if (!card || turnIndex >= static_cast<int>(slots.size())) continue;
    const Vec3 target = slots[turnIndex];
    // The rest position is stored before the view is checked, so it is set even for a card that
    // has nothing to show.
    if (p->playerID == 0) card->defaultPos = target.xy();
    engine::Object* o = CardObject(card);
    engine::RectTransform* rect = CardRect(card);
    if (!o || !rect || !p->handCardsArea) continue;
    // A card left in the deck by an interrupted round still starts from the deck.
    if (deck && o->parent() == deck) rect->setLocalPosition({0.f, 0.f, 0.f});
    Utils::SetParentKeepingPlace(o, p->handCardsArea);
    // The x and y scale are set to 1 after the change of parent and before the flip starts, so the
    // flip begins from full width.
    rect->setLocalScale({1.f, 1.f, rect->localScale().z});
    auto flip = engine::Tweens::sequence();
    // The card narrows to 0.2 and widens again in 0.4 s, the same time as the turn and the flight,
    // so all three end together.
    flip->append(engine::Tweens::scaleX(o, 0.2f, 0.2f));
    flip->append(engine::Tweens::scaleX(o, 1.f, 0.2f));
    flip->setTarget(o);
    Vec3 angle;
    switch (p->playerID) {
      case 0: angle = pos->CardInHandAngle(target); break;
      case 1: angle = {0.f, 0.f, -90.f}; break;
      // In the three-player modes player 2 sits at the right seat and needs its tilt. With four
      // players he sits at the top.
      case 2: angle = {0.f, 0.f, three ? 90.f : 180.f}; break;
      default: angle = {0.f, 0.f, 90.f}; break;
    }
    engine::Tweens::localRotate(o, angle, 0.4f);
    // Each new card goes in front of the earlier ones in sibling order. Player 0 is dealt from the
    // end, so his siblings finish in hand order; player 1's finish in reverse.
    if (p->playerID <= 1) o->setAsFirstSibling();
    engine::UiTweens::anchorPos(rect, target.xy(), 0.4f);
  }
}

void AnimationManager::PutOutLeaveCards() {
  if (!IsThreePlayerMode(GameConstThisGame::gameMode) || !gameModule()) return;
  // In the three-player modes no one sits at the top seat, so its hand area is free to hold the
  // kitty.
  engine::Object* area = Widget("Player2HandCard#");
  const Positions slots = CardPosManager::GetInstance()->CardsInLeaveHorizontal();
  const auto& kitty = CardController::GetInstance()->leaveCards;
  auto seq = engine::Tweens::sequence();
  // The empty step gives the joins something to attach to. The cards start with it, not after it,
  // so they all fly at the same time.
  seq->append(engine::Tweens::empty(0.4f));
  for (size_t k = 0; k < kitty.size() && k < slots.size(); ++k) {
    engine::Object* o = CardObject(kitty[k]);
    // A card without an object still uses up its slot, leaving a gap in the row.
    if (!o) continue;
    Utils::SetParentKeepingPlace(o, area);
    seq->join(engine::UiTweens::anchorPos(CardRect(kitty[k]), slots[k].xy(), 0.4f));
  }
}

// ---------------------------------------------------------------------------
// The re-lay after the trump choice

void AnimationManager::ReTideCardsSortInHand() {
  // TideCardsInHand does not compute slots. Called by itself, it lays a hand on whatever the last
  // fill left.
  FillStartCardsPos();
  for (PlayerInfo* p : players()) TideCardsInHand(p);
}

void AnimationManager::TideCardsInHand(PlayerInfo* player) {
  if (!player) return;
  auto* pos = CardPosManager::GetInstance();
  const Positions& slots = SlotsOf(player);
  const auto& hand = player->cardsInHand;
  const int length = static_cast<int>(hand.size());
  const int seat = static_cast<int>(player->seatNumber);
  auto seq = engine::Tweens::sequence();
  seq->append(engine::Tweens::empty(0.4f));
  // k counts slots and i counts places in the hand, so a null entry leaves no gap. For players
  // other than 0, the hand A, null, B lands on slots 0 and 1.
  size_t k = 0;
  for (int i = 0; i < length && k < slots.size(); ++i) {
    // Player 0's hand is read from its end, as in the deal, so the same card order meets the same
    // slots.
    CardInstance* card = player->playerID == 0 ? hand[length - 1 - i] : hand[i];
    if (!card) continue;
    const Vec3 slot = slots[k++];
    // The rest position is stored for every player here, while the deal stores it only for player
    // 0.
    card->defaultPos = slot.xy();
    engine::Object* o = CardObject(card);
    if (!o) continue;
    // Sibling order follows the slots, except at seat 1 where it is reversed: slots 0, 1, 2 become
    // siblings 2, 1, 0.
    if (seat == 1)
      o->setAsFirstSibling();
    else
      o->setAsLastSibling();
    Vec3 angle;
    // The tilt goes by seat while the slots go by player id. Player 2 of a three-player mode sits
    // at seat 3 and gets 90 degrees through the default case, so no test of the mode is needed.
    switch (seat) {
      case 0: angle = pos->CardInHandAngle(slot); break;
      case 1: angle = {0.f, 0.f, -90.f}; break;
      case 2: angle = {0.f, 0.f, 180.f}; break;
      default: angle = {0.f, 0.f, 90.f}; break;
    }
    // The joins attach to the empty step, so the whole hand slides and turns at once within 0.4 s.
    seq->join(engine::UiTweens::anchorPos(CardRect(card), slot.xy(), 0.4f));
    seq->join(engine::Tweens::localRotate(o, angle, 0.4f));
  }
}

}  // namespace Korvane::Quelt
