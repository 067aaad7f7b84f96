// The bidding half of AnimationManager.
//
// After the deal every seat is asked in turn, from the round's first mover,
// until the mode's end rule holds: Normal and Part go on until at least three
// of the four have passed and everyone has had a turn, Gommeli the same with
// two of three; in Spades everyone names a number once. A computer seat
// answers at once (SimpleAI.CallBid), the human through his dialog; each
// answer pops in the seat's bid bubble, and the turn ends when the pop does.
//
// The end of the bidding settles the contract (nobody bid: the first mover
// declares with 4, or 7 in Part and Gommeli), makes the declarer the first to
// lead, has him choose trump (the computer with the suit of its estimate, the
// human in the trump dialog) and flies the suit to the table's emblem. Then
// each mode hands over: the bubbles fade and play begins (Normal, Spades), the
// partner lays his hand open (Part), or the declarer exchanges with the kitty
// (Gommeli, Fixed).
//
// The rules of turn, end and contract are BidTurns'; this file adds the
// bubbles, the dialogs and the waits. Every continuation that moves the
// bidding on keeps the round's RoundScope token.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/assets/SpriteManger.h"
#include "framework/localization/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UISprites.h"
#include "framework/ui/UIWidget.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/Utils.h"
#include "game/ai/CardSwap.h"
#include "game/bidding/BidModule_Gommeli.h"
#include "game/bidding/BidModule_Normal.h"
#include "game/bidding/BidModule_Part.h"
#include "game/bidding/BidModule_Spades.h"
#include "game/bidding/BidTurns.h"
#include "game/bidding/FixedSwapPlan.h"
#include "game/bidding/RewardSwapModule.h"
#include "game/bidding/SelectTrumpSuitModule.h"
#include "game/bidding/SwapCardsModule.h"
#include "game/core/CancelManager.h"
#include "game/core/CardInstance.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameData.h"
#include "game/core/GameFSM.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/core/RoundInfoList.h"
#include "game/core/RoundScope.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardController.h"
#include "game/table/CardPosManager.h"
#include "game/table/CardView.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

using KorvaneFrame::Tool::Extend::CoroutineEx;
using KorvaneFrame::UI::UIWidget;

namespace {

constexpr float kHandOverDelay = 0.4f;
// The trump suit's flight from the declarer's bubble to the emblem draws this far over the table.
constexpr int kSuitFlightSortingAbove = 2;
constexpr float kBubbleFade = 1.f;

std::vector<PlayerInfo*>& players() { return PlayerController::GetInstance()->playerInfos; }
GameController& gc() { return *GameController::GetInstance(); }
GameModule* Table() { return dynamic_cast<GameModule*>(&GameLinks::gameModule()); }

std::string Seat(const char* format, int seat) {
  std::string s = format;
  s.replace(s.find("{0}"), 3, std::to_string(seat));
  return s;
}

engine::CanvasGroup* GroupOf(engine::Object* bubble) {
  auto* w = bubble ? bubble->getComponent<UIWidget>() : nullptr;
  return w ? w->MyCanvasGroup() : nullptr;
}

void SetTurnFlags(int nowMove) {
  if (auto* fsm = GameFSM::instance) {
    fsm->isAiTurn = nowMove != 0;
    fsm->isPlayerTurn = nowMove == 0;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// The entry and the routines

void AnimationManager::CallBidAnim() {
  auto& guide = GameLinks::guideManager();
  const GameMode mode = GameConstThisGame::gameMode;
  if (IsThreePlayerMode(mode) && guide.ShouldShowThisTipGuide(GuideTipType::ForeLeaveCards)) {
    guide.ShowPlayGuide_SpecialTip_ForeCards(GuideTipType::ForeLeaveCards);
    return;
  }
  if (mode == GameMode::Spades && guide.ShouldShowThisTipGuide(GuideTipType::FirstSpadesMode)) {
    guide.ShowPlayGuide_Tip(GuideTipType::FirstSpadesMode, "");
    return;
  }
  GameLinks::gameModule().SetGameModeBtnState(true, false);
  CallBidAnim(false);
}

void AnimationManager::CallBidAnim(bool isCancel) {
  if (!isCancel) {
    auto& ps = players();
    for (size_t i = 1; i < ps.size(); ++i)
      if (ps[i] && ps[i]->mySimpleAI()) ps[i]->mySimpleAI()->UpdateCardSuitInfo(-1, i + 1 == ps.size());
    playerIndex = gc().firstMovePlayerIndex;
    // A fresh bidding: no turns yet (the round's reset, kept here with the rest of the bidding's state).
    turnIndex = 0;
    isEndBid = false;
    if (callBidCoroutine_ && callBidCoroutine_->Running()) callBidCoroutine_->ForceStop();
  }
  switch (GameConstThisGame::gameMode) {
    case GameMode::Normal: callBidCoroutine_ = CoroutineEx::Start(CallBidAnimIE_Normal()); break;
    case GameMode::Spades: callBidCoroutine_ = CoroutineEx::Start(CallBidAnimIE_Spades()); break;
    case GameMode::Part: callBidCoroutine_ = CoroutineEx::Start(CallBidAnimIE_Part()); break;
    case GameMode::Gommeli: callBidCoroutine_ = CoroutineEx::Start(CallBidAnimIE_Gommeli()); break;
    case GameMode::Fixed: callBidCoroutine_ = CoroutineEx::Start(CallBidAnimIE_Fixed()); break;
  }
  callBidCoroutine_->OnComplete([token = RoundScope::Capture()](bool) {
    if (token.Alive()) AnimationManager::GetInstance()->OnCallBidComplete();
  });
}

void AnimationManager::OnCallBidComplete() {
  isOnBid = false;
  if (GameConstThisGame::gameMode != GameMode::Spades) {
    SelectTrumpSuit();
    return;
  }
  BidTurns::ApplyTrumpOrder(CardSuit::Spade);
  ChooseBidMissType();
}

void AnimationManager::AskSeat() {
  if (playerIndex == 0) {
    OpenHumanBidDialog();
    return;
  }
  PlayerInfo* player = players()[playerIndex];
  if (ISimpleAI* ai = player->mySimpleAI()) ai->CallBid();
  CallBidPlayerAnim(player);
}

engine::Routine AnimationManager::CallBidAnimIE_Normal() { return SoloBidIE(GameMode::Normal); }
engine::Routine AnimationManager::CallBidAnimIE_Part() { return SoloBidIE(GameMode::Part); }
engine::Routine AnimationManager::CallBidAnimIE_Gommeli() { return SoloBidIE(GameMode::Gommeli); }

engine::Routine AnimationManager::SoloBidIE(GameMode mode) {
  while (!isEndBid) {
    isOnBid = true;
    // Seats that passed earlier are not asked again.
    if (!BidTurns::SkipPassed(mode, playerIndex)) {
      engine::Log::error("bidding: every seat has passed before the end rule held");
      isEndBid = true;
      break;
    }
    AskSeat();
    co_yield engine::Wait::until([this] { return !isOnBid; });
    ++turnIndex;
    if (BidTurns::EndRuleHolds(mode, turnIndex))
      isEndBid = true;
    else
      playerIndex = BidTurns::NextSeat(mode, playerIndex);
  }
}

engine::Routine AnimationManager::CallBidAnimIE_Spades() {
  while (!BidTurns::EndRuleHolds(GameMode::Spades, turnIndex)) {
    isOnBid = true;
    AskSeat();
    co_yield engine::Wait::until([this] { return !isOnBid; });
    ++turnIndex;
    playerIndex = BidTurns::NextSeat(GameMode::Spades, playerIndex);
  }
}

// The 3-5-8 round start. Unless a round is being resumed (which restores all
// of it), the first mover gets the target 8 and declares, the next player 5,
// the last 3; the human's hand turns face up and the round's snapshot is
// written; 2 s later, from the second round on, the badges show the last
// round's balances and every winner makes the exchanges he owes, the human
// in his dialog, a computer one loser at a time.
engine::Routine AnimationManager::CallBidAnimIE_Fixed() {
  GameModule* table = Table();
  auto& ps = players();
  if (!GameData::isPlayingLastGame()) {
    BidTurns::SetFixedTargets(playerIndex);
    if (table && FinishGameManger::roundId == 0) table->SetShowBidBoard(false, false);
    GameLinks::guideManager().ShowPlayGuide_Tip(GuideTipType::FixedModePoints, "");
    CardController::GetInstance()->ShowReallyCardFaceOnHand();
    AddRewardSwapState();
    co_yield engine::Wait::seconds(2.f);
    engine::Log::info("展示手牌成功");
  }
  // The last round's record; a history shorter than the round number (nothing
  // to read the balances from) means no exchanges this round.
  const int roundId = FinishGameManger::roundId;
  const auto& history = RoundInfoList::GetInstance()->SeachRoundInfos;
  if (roundId > static_cast<int>(history.size()))
    engine::Log::warning("3-5-8: round " + std::to_string(roundId) + " has only " + std::to_string(history.size()) +
                         " rounds of history, no exchanges");
  if (roundId <= 0 || roundId > static_cast<int>(history.size())) {
    if (table) table->SetShowBidBoard(false, false);
    co_return;
  }
  const SPointRoundInfo& last = history[roundId - 1];
  const std::array<int, 3> balances{last.player0GetTrick, last.player1GetTrick, last.player2GetTrick};
  for (PlayerInfo* p : ps)
    if (p && p->playerID >= 0 && p->playerID < 3) playerLastTrick[p->playerID] = balances[p->playerID];
  SetShowBidOnSwapCards(0, 0, false, 0);
  const FixedSwapPlan plan = FixedSwapPlan::Of(balances);
  // Counts restored from a resumed round's snapshot stay as they were.
  for (int w : plan.winners)
    for (int l : plan.losers) gc().swapTimesDic.try_emplace(CardSwap::Key(w, l), plan.Owed(w, l));
  GameLinks::guideManager().ShowPlayGuide_Tip(GuideTipType::FixedSwapHandCards, "");

  const RoundScope::Token round = RoundScope::Capture();
  for (int w : plan.winners) {
    if (w == 0) {
      isOnBid = true;
      GameLinks::gameModule().SetTouchable("Player0HandCard#", true);
      RewardSwapModule::OpenSwapCardsDialog();
      co_yield engine::Wait::until([this] { return !isOnBid; });
      co_yield engine::Wait::seconds(0.4f);
      continue;
    }
    for (int l : plan.losers) {
      isOnBid = true;
      if (ISimpleAI* ai = ps[w]->mySimpleAI())
        ai->WinnerSwapToPlayer(ps[l]);
      else
        isOnBid = false;
      co_yield engine::Wait::until([this] { return !isOnBid; });
      co_yield engine::Wait::seconds(0.4f);
    }
  }
  if (!round.Alive()) co_return;
  if (GameModule* t = Table()) t->SetShowBidBoard(false, false);
}

void AnimationManager::AddRewardSwapState() { RewardSwapModule::AddRewardSwapState(); }

namespace {

// The green of a surplus and the red of a shortfall.
constexpr engine::Color kOverColor = engine::Color::rgba8(0, 224, 121);
constexpr engine::Color kUnderColor = engine::Color::rgba8(255, 45, 81);

}  // namespace

void AnimationManager::SetBidTextColor(engine::Text* text, int Number) {
  if (!text) return;
  text->setColor(Number >= 1 ? kOverColor : Number == 0 ? engine::Color::white() : kUnderColor);
}

void AnimationManager::SetShowBidOnSwapCards(int swapIndex, int beswapIndex, bool isAnim, int number) {
  engine::Log::info("显示交换的花色");
  auto& ps = players();
  auto valid = [&ps](int id) { return id >= 0 && id < 3 && id < static_cast<int>(ps.size()) && ps[id]; };
  GameModule* table = Table();
  auto badgeOf = [table, &ps](int id) -> engine::Object* {
    const int seat = static_cast<int>(ps[id]->seatNumber);
    return table && seat < static_cast<int>(table->showBidObjList.size()) ? table->showBidObjList[seat] : nullptr;
  };
  // The badge shows the player's counter in its colour.
  auto show = [this, badgeOf](int id) {
    engine::Object* badge = badgeOf(id);
    engine::Text* text = badge ? badge->getComponent<engine::Text>() : nullptr;
    if (!text) return;
    text->setText(std::to_string(playerLastTrick[id]));
    SetBidTextColor(text, playerLastTrick[id]);
  };
  if (!isAnim) {
    for (int id = 0; id < 3; ++id)
      if (valid(id)) show(id);
    return;
  }
  if (!valid(swapIndex) || !valid(beswapIndex)) return;
  playerLastTrick[swapIndex] -= number;
  playerLastTrick[beswapIndex] += number;
  engine::Object* from = badgeOf(swapIndex);
  engine::Object* to = badgeOf(beswapIndex);
  if (!from || !to) return;
  auto seq = engine::Tweens::sequence();
  seq->append(engine::Tweens::scale(from, 1.3f, 0.15f));
  seq->join(engine::Tweens::scale(to, 1.3f, 0.15f));
  seq->append(engine::Tweens::scale(from, 1.f, 0.15f));
  seq->join(engine::Tweens::scale(to, 1.f, 0.15f));
  // However the pulse ends, both badges stand at scale 1 with their new values.
  seq->onKill([from = from->weak(), to = to->weak(), show, swapIndex, beswapIndex, round = RoundScope::Capture()] {
    for (const auto& badge : {from, to})
      if (engine::RectTransform* rect = engine::RectTransform::of(badge.get())) rect->setLocalScale({1.f, 1.f, 1.f});
    if (!round.Alive()) return;
    show(swapIndex);
    show(beswapIndex);
  });
}

// ---------------------------------------------------------------------------
// The human's turn

void AnimationManager::OpenHumanBidDialog() {
  switch (GameConstThisGame::gameMode) {
    case GameMode::Normal: BidModule_Normal::OpenBidDialog(true); break;
    case GameMode::Spades: BidModule_Spades::OpenBidDialog(true); break;
    case GameMode::Part: BidModule_Part::OpenBidDialog(true); break;
    case GameMode::Gommeli: BidModule_Gommeli::OpenBidDialog(true); break;
    case GameMode::Fixed: break;
  }
}

void AnimationManager::OpenHumanTrumpDialog() {
  KorvaneFrame::UI::UIManager::GetInstance()->LoadModule(SelectTrumpSuitModule::kModuleName,
                                                         KorvaneFrame::UI::CanvasType::UICanvas);
}

// ---------------------------------------------------------------------------
// Bubbles

void AnimationManager::CallBidPlayerAnim(PlayerInfo* player) {
  if (!player) return;
  GameLinks::gameRecorder().Bid(*player);
  GameModule* table = Table();
  if (!table) {
    // No table on screen: the answer stands at once.
    player->hasBeenCallBid = true;
    isOnBid = false;
    return;
  }
  const int seat = static_cast<int>(player->seatNumber);
  engine::Object* bubble = table->playerBidObjList[seat];
  bubble->setActive(true);
  UIWidget* text = table->FindWidget(Seat("PlayerBidText{0}#", seat));
  text->object()->setActive(true);
  table->FindWidget(Seat("PlayerBidImage{0}#", seat))->object()->setActive(false);
  if (engine::Text* t = text->text())
    t->setText(player->isPassBid ? LanguageService::Instance()->GetStringByKey("Pass", "Not Found")
                                 : std::to_string(players()[playerIndex]->bidNumber));
  BidAnim(playerIndex, bubble);
  player->hasBeenCallBid = true;
}

void AnimationManager::BidAnim(int /*playerIndex*/, engine::Object* obj) {
  auto seq = engine::Tweens::sequence();
  if (engine::CanvasGroup* group = GroupOf(obj)) seq->append(engine::UiTweens::fade(group, 1.f, 0.3f));
  seq->append(engine::Tweens::scale(obj, 1.15f, 0.15f)->onStart([] { PlaySound(SoundType::Bid); }));
  seq->append(engine::Tweens::scale(obj, 1.f, 0.15f));
  seq->append(engine::Tweens::scale(obj, 1.15f, 0.15f));
  seq->append(engine::Tweens::scale(obj, 1.f, 0.15f));
  seq->onComplete([] { AnimationManager::GetInstance()->isOnBid = false; });
}

// ---------------------------------------------------------------------------
// The contract and the trump

void AnimationManager::SelectTrumpSuit() {
  const int declarer = BidTurns::SettleContract(GameConstThisGame::gameMode, playerIndex);
  if (declarer < 0) return;
  if (declarer == 0) {
    OpenHumanTrumpDialog();
    return;
  }
  const CardSuit trump = players()[declarer]->trumpSuit;
  BidTurns::ApplyTrumpOrder(trump);
  SelectTrumpSuitAnim(trump);
}

void AnimationManager::SelectTrumpSuitAnim(CardSuit trumpSuit) {
  GameModule* table = Table();
  auto finish = RoundScope::Bind([] {
    AnimationManager* self = AnimationManager::GetInstance();
    if (GameConstThisGame::gameMode == GameMode::Fixed) {
      GameModule* t = Table();
      PlayerInfo* declarer = players()[gc().trumpPlayerIndex];
      if (engine::CanvasGroup* g = t ? GroupOf(t->playerBidObjList[static_cast<int>(declarer->seatNumber)]) : nullptr)
        engine::UiTweens::fade(g, 0.f, 0.3f);
    }
    gc().ResetPlayerBidNumberBeforeStart();
    self->ChooseBidMissType();
  });
  if (!table) {
    finish();
    return;
  }
  PlayerInfo* declarer = players()[gc().trumpPlayerIndex];
  const int seat = static_cast<int>(declarer->seatNumber);
  engine::Object* bubble = table->playerBidObjList[seat];
  bubble->setActive(true);
  UIWidget* text = table->FindWidget(Seat("PlayerBidText{0}#", seat));
  UIWidget* imageW = table->FindWidget(Seat("PlayerBidImage{0}#", seat));
  engine::Object* image = imageW->object();
  engine::RectTransform* imageRect = imageW->rectTransform();
  text->object()->setActive(false);
  image->setActive(true);
  if (engine::Image* img = imageW->image()) {
    img->setColor(engine::Color::white());
    const size_t s = static_cast<size_t>(ToInt(trumpSuit));
    if (s < table->BidSuitSprite.size()) img->setSprite(table->BidSuitSprite[s]);
  }
  // Under the emblem's container, where it stays on screen.
  engine::Object* logoRoot = table->FindWidget("TableLogo#")->object();
  UIWidget* logoW = table->FindWidget("SuitLogo#");
  engine::Object* logo = logoW->object();
  const engine::Vec3 world = imageRect->position();
  image->setParent(logoRoot);
  imageRect->setPosition(world);
  // The emblem lies under the seats: on a layer of its own the suit is seen in
  // the bubble and on its way to the emblem, not hidden behind the bubble.
  Utils::SetOwnLayer(image, true, kSuitFlightSortingAbove);

  using engine::Ease;
  using engine::Tweens;
  auto seq = Tweens::sequence();
  if (engine::CanvasGroup* group = GroupOf(bubble)) seq->append(engine::UiTweens::fade(group, 1.f, 0.3f));
  seq->append(Tweens::scale(bubble, 1.15f, 0.15f));
  seq->join(Tweens::scale(image, 1.15f, 0.15f)->onStart([] { PlaySound(SoundType::Bid); }));
  seq->append(Tweens::scale(bubble, 1.f, 0.15f));
  seq->join(Tweens::scale(image, 1.f, 0.15f));
  seq->append(Tweens::scale(bubble, 1.15f, 0.15f));
  seq->join(Tweens::scale(image, 1.15f, 0.15f));
  seq->append(Tweens::scale(bubble, 1.f, 0.15f));
  seq->join(Tweens::scale(image, 1.f, 0.15f));
  seq->append(Tweens::empty(0.3f));
  seq->append(Tweens::localMove(image, logoW->rectTransform()->localPosition(), 0.6f)->setEase(Ease::OutQuart));
  seq->join(Tweens::scale(image, engine::Vec3{3.2f, 3.2f, 1.f}, 0.6f)->setEase(Ease::OutQuart));
  if (engine::Image* img = imageW->image()) seq->join(engine::UiTweens::fade(img, 0.f, 0.6f)->setEase(Ease::InExpo));
  // The picture goes home and shows the trump in the bubble until the bubbles fade.
  seq->appendCallback([bubble, image, imageRect, text, imageW] {
    Utils::SetOwnLayer(image, false, kSuitFlightSortingAbove);
    image->setParent(bubble);
    imageRect->setLocalScale({1.f, 1.f, 1.f});
    if (auto* home = text->rectTransform()) imageRect->setAnchoredPosition(home->anchoredPosition());
    if (engine::Image* img = imageW->image()) img->setColor(engine::Color::white());
  });
  seq->append(Tweens::localRotate(logo, {0.f, -90.f, 0.f}, 0.3f)->setEase(Ease::InQuad));
  seq->appendCallback([logoW, trumpSuit] {
    if (engine::Image* img = logoW->image()) {
      img->setSprite(KorvaneFrame::UI::UISprites::FromRecord(SpriteManger::GetSuitSprite("Logo", ToInt(trumpSuit), false)));
      img->setNativeSize();
    }
  });
  seq->append(Tweens::localRotate(logo, {0.f, 0.f, 0.f}, 0.4f)->setEase(Ease::OutBounce));
  // A round stopped in mid-flight leaves no layer behind on the bubble's picture.
  seq->onKill([picture = image->weak()] { Utils::SetOwnLayer(picture.get(), false, kSuitFlightSortingAbove); });
  seq->onComplete(finish);
}

// ---------------------------------------------------------------------------
// Hand-over to play

void AnimationManager::ChooseBidMissType() {
  GameLinks::gameRecorder().Contract();
  switch (GameConstThisGame::gameMode) {
    case GameMode::Normal:
    case GameMode::Spades: BidAlphaDown(); break;
    case GameMode::Gommeli:
    case GameMode::Fixed: BidAlphaToSwapCards(); break;
    case GameMode::Part: DropBidOnBoard(); break;
  }
}

void AnimationManager::FadeBidBubbles(std::function<void()> lastStep) {
  GameModule* table = Table();
  if (!table) {
    lastStep();
    return;
  }
  for (int seat = 1; seat < 4; ++seat) {
    engine::Object* bubble = table->playerBidObjList[seat];
    engine::CanvasGroup* group = GroupOf(bubble);
    if (!group) continue;
    engine::UiTweens::fade(group, 0.f, kBubbleFade)->setEase(engine::Ease::Linear)->onKill([bubble, group] {
      group->setAlpha(0.f);
      bubble->setActive(false);
    });
  }
  engine::CanvasGroup* human = GroupOf(table->playerBidObjList[0]);
  if (!human) {
    lastStep();
    return;
  }
  engine::UiTweens::fade(human, 0.f, kBubbleFade)->setEase(engine::Ease::Linear)->onKill(std::move(lastStep));
}

namespace {

// The bubble of the human goes back to full alpha, hidden, for the next round.
void ResetHumanBubble() {
  GameModule* table = Table();
  if (!table) return;
  engine::Object* bubble = table->playerBidObjList[0];
  if (engine::CanvasGroup* g = GroupOf(bubble)) g->setAlpha(1.f);
  bubble->setActive(false);
}

void LowerCallBidFlags() {
  for (PlayerInfo* p : players())
    if (p) p->hasBeenCallBid = false;
}

}  // namespace

// The flow may leave the bidding; the badges and the human's hand turn to play.
void AnimationManager::HandOverToPlay() {
  if (auto* fsm = GameFSM::instance) fsm->hasBeenChooseBid = true;
  if (GameModule* t = Table()) {
    t->SetShowBidBoard(false, false);
    t->BackCardLightEndTurn();
  }
}

void AnimationManager::BidAlphaDown() {
  LowerCallBidFlags();
  DelayManager::DelayCallBack(kHandOverDelay, RoundScope::Bind([] {
    AnimationManager* self = AnimationManager::GetInstance();
    self->FadeBidBubbles(RoundScope::Bind([] {
      AnimationManager::GetInstance()->HandOverToPlay();
      gc().nowMovePlayerIndex = gc().firstMovePlayerIndex;
      SetTurnFlags(gc().nowMovePlayerIndex);
      ResetHumanBubble();
    }));
  }));
}

void AnimationManager::BidAlphaToSwapCards() {
  LowerCallBidFlags();
  DelayManager::DelayCallBack(kHandOverDelay, RoundScope::Bind([] {
    AnimationManager* self = AnimationManager::GetInstance();
    if (GameConstThisGame::gameMode == GameMode::Fixed) {
      self->SwapCardsStep();
      return;
    }
    self->FadeBidBubbles(RoundScope::Bind([] {
      AnimationManager::GetInstance()->SwapCardsStep();
      ResetHumanBubble();
    }));
  }));
}

// The declarer's exchange with the kitty: a computer declarer's SimpleAI buries
// four cards for the four table cards and, when its animation ends, leads; the
// human picks his four in the kitty dialog, whose closing starts the play.
void AnimationManager::SwapCardsStep() {
  if (GameModule* t = Table()) t->SetShowBidBoard(false, false);
  gc().nowMovePlayerIndex = gc().firstMovePlayerIndex;
  PlayerInfo* declarer = players()[gc().firstMovePlayerIndex];
  if (declarer->playerID != 0) {
    if (ISimpleAI* ai = declarer->mySimpleAI()) ai->SwapCards();
    return;
  }
  GameLinks::gameModule().SetTouchable("Player0HandCard#", true);
  declarer->swapCards.clear();
  KorvaneFrame::UI::UIManager::GetInstance()->LoadModule(SwapCardsModule::kModuleName,
                                                         KorvaneFrame::UI::CanvasType::UICanvas);
}

void AnimationManager::DropBidOnBoard() {
  LowerCallBidFlags();
  DelayManager::DelayCallBack(kHandOverDelay, RoundScope::Bind([] {
    AnimationManager* self = AnimationManager::GetInstance();
    self->ResetHandCardOnPartMode();
    self->FadeBidBubbles(RoundScope::Bind([] {
      AnimationManager* me = AnimationManager::GetInstance();
      me->HandOverToPlay();
      GameLinks::guideManager().ShowPlayGuide_Tip(GuideTipType::PartOpenHandCards, "");
      gc().nowMovePlayerIndex = gc().firstMovePlayerIndex;
      SetTurnFlags(gc().nowMovePlayerIndex);
      me->isEndBid = false;
    }));
  }));
}

// The partner's seat stays in sight beside his open hand, with his avatar and
// trick badge: it leaves with the cards and comes back with them.
void AnimationManager::ResetHandCardOnPartMode() {
  GameModule* table = Table();
  if (!table) return;
  using engine::Ease;
  using engine::Tweens;
  using engine::UiTweens;
  PlayerInfo* partner = players()[(gc().trumpPlayerIndex + 2) % 4];
  const int seat = static_cast<int>(partner->seatNumber);
  // The human's hand is already face up below his seat.
  if (seat == 0) return;
  UIWidget* panel = table->playerWidgetList[seat];
  engine::RectTransform* panelRect = panel->rectTransform();
  const engine::Vec2 home = panelRect->anchoredPosition();
  auto seq = Tweens::sequence();
  auto* pos = CardPosManager::GetInstance();
  const auto slots = seat == 2 ? pos->CardsHorizontal_Open(partner) : pos->CardsVertical_Open(partner);
  const int len = static_cast<int>(slots.size());
  std::vector<CardInstance*> cards;
  for (CardInstance* c : partner->cardsInHand)
    if (c) cards.push_back(c);
  const engine::Vec3 away = seat == 1 ? engine::Vec3{-500.f, 0.f, 0.f}
                            : seat == 2 ? engine::Vec3{0.f, 500.f, 0.f}
                                        : engine::Vec3{500.f, 0.f, 0.f};
  // Out: the cards and the panel leave towards the seat's edge.
  seq->append(Tweens::empty(0.3f)->setEase(Ease::InBack));
  for (CardInstance* c : cards)
    if (auto* view = dynamic_cast<CardView*>(c->view)) seq->join(Tweens::localMove(view->object(), away, 0.3f)->setEase(Ease::InBack));
  if (seat == 2)
    seq->join(UiTweens::anchorPosY(panelRect, 500.f, 0.3f)->setEase(Ease::InBack));
  else
    seq->join(UiTweens::anchorPosX(panelRect, seat == 1 ? -500.f : 500.f, 0.3f)->setEase(Ease::InBack));
  seq->appendCallback([cards] {
    for (CardInstance* c : cards) {
      if (auto* view = dynamic_cast<CardView*>(c->view)) view->object()->setAsFirstSibling();
      c->ShowReallyCardFace();
    }
  });
  // In: face up on the open slots, the top and right hands in reverse slot order, and the seat home again.
  const float inAt = seat == 3 ? 0.3f : 0.4f;
  if (seat != 3) {
    seq->appendInterval(0.1f);
    seq->append(Tweens::empty(0.3f)->setEase(Ease::OutBack));
  }
  for (int j = 0; j < static_cast<int>(cards.size()) && j < len; ++j) {
    auto* view = dynamic_cast<CardView*>(cards[j]->view);
    if (!view || !view->myRect) continue;
    const engine::Vec3 mirrored = slots[len - 1 - j];
    const engine::Vec3 to = seat == 1 ? slots[j] : mirrored;
    const engine::Vec3 angle =
        seat == 2 ? pos->CardInHorizontalAngle(partner, mirrored) : pos->CardInVerticalAngle(partner, mirrored);
    seq->insert(inAt, UiTweens::anchorPos(view->myRect, to.xy(), 0.3f)->setEase(Ease::OutBack));
    seq->insert(inAt, Tweens::localRotate(view->object(), angle, 0.3f)->setEase(seat == 2 ? Ease::OutExpo : Ease::OutBack));
  }
  seq->insert(inAt, UiTweens::anchorPos(panelRect, home, 0.3f)->setEase(Ease::OutBack));
  // A round stopped while the seat is away still finds it at home.
  seq->onKill([rect = panelRect->weakAs(panelRect), home] {
    if (engine::RectTransform* r = rect.get()) r->setAnchoredPosition(home);
  });
}

}  // namespace Korvane::Quelt
