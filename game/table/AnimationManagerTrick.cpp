// The trick half of AnimationManager: a played card's flight and landing, the
// best card lit, the sweep of a full trick and its end, the Spades nil-bust
// effects, the emotion bubbles and the human's hand at his turn.
//
// Two lists hold the trick: GameController::cardsInDropPool, the trick as
// played (a card joins it before its flight), and inDropCardsPool, the cards
// that have landed. A sweep takes its cards out of the first at once and out
// of the second when it ends; a card of the next trick may land meanwhile.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LookupError.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTemplate.h"
#include "framework/assets/AssetManager.h"
#include "framework/ui/UIWidget.h"
#include "framework/ui/UiTemplateLoader.h"
#include "framework/tool/DelayManager.h"
#include "framework/widgets/Utils.h"
#include "game/core/CardInstance.h"
#include "game/core/FinishGameManger.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameFSM.h"
#include "game/core/GameLinks.h"
#include "game/core/ISimpleAI.h"
#include "game/core/PlayerCardSuit.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/core/RoundScope.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardPosManager.h"
#include "game/table/CardView.h"
#include "game/table/EmotionAnimation.h"
#include "game/table/GameModule.h"
#include "game/table/NilFinesText.h"

namespace Korvane::Quelt {

using engine::Vec2;
using engine::Vec3;

namespace {

// Returns the controller's own list by reference, so it must not be kept across a change of that
// list.
std::vector<PlayerInfo*>& players() { return PlayerController::GetInstance()->playerInfos; }
GameController& gc() { return *GameController::GetInstance(); }

// Gives null for an index outside the list as well as for an empty entry. Callers therefore test
// the result instead of checking trumpPlayerIndex or firstMovePlayerIndex beforehand.
PlayerInfo* PlayerAt(int i) {
  auto& ps = players();
  return (i >= 0 && i < static_cast<int>(ps.size())) ? ps[i] : nullptr;
}

bool Contains(const std::vector<CardInstance*>& cards, const CardInstance* card) {
  return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// An effect made from its template under `parent`; a template that is not
// there is a engine::LookupError.
engine::Object* MakeEffect(const std::string& name, engine::Object* parent) {
  auto tpl = AssetManager::GetInstance()->GetAssetByName<engine::UiTemplate>(name);
  if (!tpl) throw engine::LookupError("the effect template \"" + name + "\" is missing");
  return tpl->instantiate(parent);
}

// The seats' flight: where a side spot stands, and the computer card's turn.
struct Flight {
  // When false, the drop spot stays where the table has it and spot is not read.
  bool placeSpot = false;
  Vec3 spot;
  Vec3 halfTurn;
  Vec3 reversedTurn;
};

// Seats 1 and 3 mirror each other in x and in the z tilt. With three players their spots move
// inward and up, from 225 to 125 off centre and from 0 to 160 in height. Seat 0 gets zero turns,
// which are never used because its cards fly face up.
Flight FlightOf(int seat, bool three) {
  switch (seat) {
    case 1: return {true, three ? Vec3{-125.f, 160.f, 0.f} : Vec3{-225.f, 0.f, 0.f}, {0.f, -90.f, -25.f}, {0.f, 88.f, -25.f}};
    case 2: return {false, {}, {90.f, 90.f, 180.f}, {88.f, 0.f, 0.f}};
    case 3: return {true, three ? Vec3{125.f, 160.f, 0.f} : Vec3{225.f, 0.f, 0.f}, {0.f, -90.f, 25.f}, {0.f, 88.f, 25.f}};
    default: return {};
  }
}

}  // namespace

PlayerInfo* AnimationManager::PartnerOf(const PlayerInfo* player) {
  // As the computer players pair the seats: only Part has partners, across the table.
  if (!player || GameConstThisGame::gameMode != GameMode::Part) return nullptr;
  // Pairs ids 0 with 2 and 1 with 3: for player 3, (3 + 2) % 4 is 1.
  return PlayerAt((player->playerID + 2) % 4);
}

// The open hand is that of the declarer's partner: with trumpPlayerIndex 1 it is player 3. Player
// 0 is left out, so a declarer at 2 opens no hand here.
bool AnimationManager::IsOpenPartner(const PlayerInfo* player) {
  return player && GameConstThisGame::gameMode == GameMode::Part && player->playerID != 0 &&
         player->playerID == (gc().trumpPlayerIndex + 2) % 4;
}

// ---------------------------------------------------------------------------
// The flight

void AnimationManager::DropThisCardAnim(CardInstance* cardInstance, SeatNumber seatNumber) {
  // A null card gets no flight and no landing, so none of the bookkeeping in AfterDropThisCard
  // happens for it.
  if (!cardInstance) return;
  PlaySound(SoundType::DropCard);
  const int seat = static_cast<int>(seatNumber);
  // These cards already show their face, so they fly in half the time and skip the turning over.
  const bool faceUp = seat == 0 || IsOpenPartner(cardInstance->owner);
  const float length = faceUp ? 0.2f : 0.4f;
  GameModule* table = gameModule();
  engine::Object* o = CardObject(cardInstance);
  engine::RectTransform* rect = CardRect(cardInstance);

  auto seq = engine::Tweens::sequence();
  if (table && o && rect) {
    engine::Object* spot = Widget(Named("DropPos{0}#", seat));
    // Keeping the place on screen makes the flight start where the card lay in the hand.
    Utils::SetParentKeepingPlace(o, spot);
    o->setAsLastSibling();
    // The spot moves after the card is under it: the card moves with it.
    const Flight flight = FlightOf(seat, IsThreePlayerMode(GameConstThisGame::gameMode));
    if (flight.placeSpot) RectOf(spot)->setLocalPosition(flight.spot);
    // Read after the spot has been placed; taken earlier, it would send the card to the spot's
    // former position.
    const Vec3 to = RectOf(spot)->position();
    if (faceUp) {
      seq->append(engine::Tweens::localRotate(o, {0.f, 0.f, 0.f}, 0.2f));
      seq->join(engine::UiTweens::move(rect, to, 0.2f)->setEase(engine::Ease::OutCubic));
    } else {
      // Edge-on after 0.14 s: the face shows and the card turns flat (on scaled time).
      engine::WeakRef<engine::Object> alive = o->weak();
      // Copied by value because flight is a local that is gone when the callback runs.
      const Vec3 reversed = flight.reversedTurn;
      seq->append(engine::Tweens::localRotate(o, flight.halfTurn, 0.14f)->onComplete([alive, reversed, cardInstance] {
        engine::Object* card = alive.get();
        if (!card) return;
        // The jump, for seat 1 from -90 to 88 degrees in y, is made while the card is seen
        // edge-on, so the change of face does not show. The last 88 degrees then turn it flat.
        if (auto* r = engine::RectTransform::of(card)) r->setLocalEulerAngles(reversed);
        cardInstance->ShowReallyCardFace();
        engine::Tweens::localRotate(card, {0.f, 0.f, 0.f}, 0.14f);
      }));
      // Joined to the first turn, so both start together. The two turns take 0.28 s and the move
      // 0.4 s, so the card is flat before it arrives.
      seq->join(engine::UiTweens::move(rect, to, 0.4f)->setEase(engine::Ease::OutCubic));
    }
    if (seat != 0) seq->setEase(table->ease3);
    seq->setTarget(o);
  } else {
    seq->appendInterval(length);  // no card on screen: the flight is only its time
  }
  seq->setUpdate(true);
  // Each played card comes down through this callback, with or without a card on screen, so the
  // trick advances even when nothing can be drawn. The manager is fetched again when it runs; only
  // the card is captured.
  seq->onComplete(RoundScope::Bind([cardInstance] { AnimationManager::GetInstance()->AfterDropThisCard(cardInstance); }));
}

// The winner is named when the trick's last card lands; the sweep starts later,
// from the trick end.
void AnimationManager::AfterDropThisCard(CardInstance* cardInstance) {
  if (!cardInstance) return;
  auto& controller = gc();
  // Must come before SetMaxCardBright, which looks for the best card in this pool; otherwise the
  // card just landed would not compete.
  inDropCardsPool.push_back(cardInstance);
  SetMaxCardBright(false);
  TidePlayerHandCardsAfterDrop(cardInstance->owner);
  nowFinishedAnimaCards += 1;
  // The played pool decides, as the landed pool may still hold a trick being swept: four swept
  // cards and one new one would count as five there.
  if (static_cast<int>(controller.cardsInDropPool.size()) == controller.PlayerCount()) {
    // With no winner, the emotion, the suit knowledge and the next leader are all left as they
    // were.
    getTrickPlayer = controller.JudgeCardTrick();
    if (getTrickPlayer) {
      IfGetGoalBid();
      if (GameConstThisGame::gameMode == GameMode::Part) {
        // The leader learns whether his side kept the led suit.
        if (PlayerInfo* leader = PlayerAt(controller.firstMovePlayerIndex)) {
          // In Part a trick taken by the leader's partner counts as kept: leader 1 and winner 3
          // gives true.
          const bool isWin = getTrickPlayer == leader || getTrickPlayer == PartnerOf(leader);
          leader->UpdateNoLoseCardSuits(isWin, controller.cardsInDropPool.front());
        }
      }
      // The winner leads the next trick. This must follow the block above, which still needs the
      // old index to find who led this one.
      controller.firstMovePlayerIndex = getTrickPlayer->playerID;
    }
  }
  // One trump from any seat is enough, and nothing in this method sets the flag back. It is set
  // before CheckTrumpBroken so that the table sees the new state.
  if (cardInstance->cardSuit == controller.trumpSuit()) controller.trumpBroken = true;
  GameModule* table = gameModule();
  if (table) table->CheckTrumpBroken();
  PlayerInfo* owner = cardInstance->owner;
  // A computer player's card refreshes his suit panel. The other branches are for player 0, and
  // for a card without an owner: they hand the turn to the computer players, through the table if
  // there is one, else by the state machine's flags.
  if (owner && owner->playerID != 0) {
    if (ISimpleAI* ai = owner->mySimpleAI())
      if (PlayerCardSuit* panel = ai->myPlayerCardSuit()) panel->UpdateCardSuitState();
  } else if (table) {
    table->ToAiTurn();
  } else if (GameFSM* fsm = GameFSM::instance) {
    fsm->isAiTurn = true;
    fsm->isPlayerTurn = false;
  }
  // Set after every landing, the human's included.
  controller.isAIOverDrop = true;
}

// Only the landed cards of the trick on the table count: a trick being swept
// away no longer does.
void AnimationManager::SetMaxCardBright(bool isCancel) {
  auto& controller = gc();
  // The clamp keeps the index inside the four suits: a cardSuitThisTurn of -1 reads entry 0 and
  // not memory before the array.
  const CardSuit led = GameController::defaultSuitOrder[std::clamp(controller.cardSuitThisTurn, 0, 3)];
  CardInstance* best = nullptr;
  for (CardInstance* c : inDropCardsPool) {
    if (!c || !Contains(controller.cardsInDropPool, c)) continue;
    // The strict comparison keeps the earlier card on a tie: values 5, 9, 9 in landing order leave
    // the second card best.
    if (!best || c->CardValueFor(led) > best->CardValueFor(led)) best = c;
  }
  if (!best) return;
  // All landed cards of the trick are coloured again each time, because a better card must take
  // the light away from the former best.
  for (CardInstance* c : inDropCardsPool) {
    if (!c || !Contains(controller.cardsInDropPool, c)) continue;
    if (c == best)
      c->SetMaxCardColor(isCancel);
    else
      c->SetNormalCardColor(isCancel);
  }
}

// Closes the gap a played card leaves in a hand other than the human's, whose cards are laid by
// LayHand. Closed hands pick their layout by seat, the open one by player id.
void AnimationManager::TidePlayerHandCardsAfterDrop(PlayerInfo* playerInfo) {
  if (!playerInfo || playerInfo->playerID == 0 || playerInfo->CardCountInHand() == 0) return;
  auto* pos = CardPosManager::GetInstance();
  const int seat = static_cast<int>(playerInfo->seatNumber);
  const bool open = IsOpenPartner(playerInfo);
  Positions slots;
  if (!open)
    slots = (seat == 1 || seat == 3) ? pos->CardsVertical(playerInfo) : pos->CardsHorizontal(playerInfo);
  else
    slots = playerInfo->playerID == 2 ? pos->CardsHorizontal_Open(playerInfo) : pos->CardsVertical_Open(playerInfo);
  const int n = static_cast<int>(slots.size());
  int k = 0;
  for (CardInstance* c : playerInfo->cardsInHand) {
    // A null entry uses up no slot, and cards beyond the number of slots stay where they are.
    if (!c || k >= n) continue;
    engine::RectTransform* rect = CardRect(c);
    // The same slot counted from the other end: with 5 slots, card 0 gets 4 and card 4 gets 0.
    const int mirrored = n - 1 - k;
    const int at = (open && seat != 1) ? mirrored : k;
    // Counted before the rect is tested, so a card without one still holds its slot and the cards
    // after it do not shift.
    ++k;
    if (!rect) continue;
    engine::UiTweens::anchorPos(rect, slots[at].xy(), 0.2f);
    // Closed hands only slide; their rotation is left alone.
    if (!open) continue;
    const Vec3 tilt = seat == 2 ? pos->CardInHorizontalAngle(playerInfo, slots[mirrored])
                                : pos->CardInVerticalAngle(playerInfo, slots[mirrored]);
    engine::Tweens::localRotate(rect->object(), tilt, 0.2f);
  }
}

// ---------------------------------------------------------------------------
// The sweep

void AnimationManager::GetCardTrickAnimation() {
  auto& controller = gc();
  // Also stops a second sweep of the same trick, since the first one empties the pool.
  if (static_cast<int>(controller.cardsInDropPool.size()) != controller.PlayerCount()) return;
  const GameMode mode = GameConstThisGame::gameMode;
  // The flag keeps the happy bubble for broken trumps to one showing; Part has none.
  if (controller.trumpBroken && mode != GameMode::Part && !hasBeenPlaySBrokeEmotion) {
    PlayEmotion(getTrickPlayer, true);
    hasBeenPlaySBrokeEmotion = true;
  }
  GameModule* table = gameModule();
  engine::Object* root = table ? Widget("CardRoot#") : nullptr;
  // A copy, because the pool is emptied below while the flights and the end callback still need
  // the cards.
  std::vector<CardInstance*> collected = controller.cardsInDropPool;
  for (CardInstance* c : collected) Utils::SetParentKeepingPlace(CardObject(c), root);
  // Emptied at the start of the sweep so the next trick can be played into it. From here
  // SetMaxCardBright passes over the swept cards, although they stay in inDropCardsPool until the
  // end.
  controller.cardsInDropPool.clear();

  // In Part a trick of the declarer's side goes to the declarer.
  int targetSeat = getTrickPlayer ? static_cast<int>(getTrickPlayer->seatNumber) : 0;
  // Equal parity means the same side: with declarer 1, a trick won by player 3 flies to player 1's
  // seat, while one won by 0 or 2 goes to the winner.
  if (mode == GameMode::Part && getTrickPlayer && getTrickPlayer->playerID % 2 == controller.trumpPlayerIndex % 2)
    if (PlayerInfo* declarer = PlayerAt(controller.trumpPlayerIndex)) targetSeat = static_cast<int>(declarer->seatNumber);
  DelayManager::DelayCallBack(0.1f, [] { PlaySound(SoundType::GetCardTrick); });

  // The end rides on the first card's flight, made last so that every other
  // tween of the sweep has finished within the frame it ends in.
  auto end = RoundScope::Bind([collected] { AnimationManager::GetInstance()->DelayAnimeAndState(collected); });
  // Without a first card to fly, an empty tween of the same 0.48 s carries the end, so the game
  // goes on at the usual pace. The test also guarantees that the last sweep call below returns a
  // tween and not null.
  if (!table || collected.empty() || !CardRect(collected.front())) {
    engine::Tweens::empty(0.48f)->onComplete(end);
    return;
  }
  const Vec3 target = RectOf(Widget(Named("PlayerRoot{0}#", targetSeat)))->position();
  // Starts fade, scale and move together, all 0.48 s long, and returns the move. A card without an
  // object gives null, which the loop over the later cards ignores.
  auto sweep = [&](CardInstance* c) -> engine::TweenPtr {
    engine::Object* o = CardObject(c);
    engine::RectTransform* rect = CardRect(c);
    if (!o || !rect) return nullptr;
    auto* view = dynamic_cast<CardView*>(c->view);
    // The best card stays opaque and goes on top of the others, which fade to 0.2 on the way.
    if (c != controller.maxCardNow) {
      if (view && view->cardImage) engine::UiTweens::fade(view->cardImage, 0.2f, 0.48f);
    } else {
      o->setAsLastSibling();
    }
    engine::Tweens::scale(o, 0.4f, 0.48f);
    return engine::UiTweens::move(rect, target, 0.48f)->setEase(engine::Ease::InSine);
  };
  // Starts at 1 because the front card is kept for last.
  for (size_t i = 1; i < collected.size(); ++i) sweep(collected[i]);
  sweep(collected.front())->onComplete(end);
}

void AnimationManager::DelayAnimeAndState(std::vector<CardInstance*> objArray) {
  auto& controller = gc();
  PlayerInfo* winner = getTrickPlayer;
  const GameMode mode = GameConstThisGame::gameMode;
  // Normal and Spades go by a fixed number: turnsCount 13 is the last trick, 12 is not.
  const bool lastTrick = (mode == GameMode::Normal || mode == GameMode::Spades)
                             ? controller.turnsCount > 12
                             : controller.turnsCount >= static_cast<int>(PlayerAt(0) ? PlayerAt(0)->cardsInHand.size() : 13);
  // Only the counters need a table and a winner. The cleanup below and the round-end check run
  // without them too, or the game would stop here.
  if (gameModule() && winner) {
    if (mode == GameMode::Spades)
      DelayAnimeAndState_Spades(winner, lastTrick);
    else if (mode == GameMode::Normal)
      DelayAnimeAndState_Normal(winner, lastTrick);
    else
      DelayAnimeAndState_Default(winner, lastTrick);
  }
  // Only the swept cards leave: a card of the next trick may have landed meanwhile.
  std::erase_if(inDropCardsPool, [&objArray](CardInstance* c) { return Contains(objArray, c); });
  engine::Object* deck = Deck();
  for (CardInstance* c : objArray) {
    if (!c || !c->view) continue;
    c->view->ReturnToDeck();
    if (engine::RectTransform* rect = CardRect(c); rect && deck) rect->setLocalPosition({0.f, 0.f, 0.f});
    c->view->TintPicture(CardInstance::whiteColor, 0.f);
  }
  if (mode == GameMode::Spades)
    if (GameFSM* fsm = GameFSM::instance) fsm->isPlayerTurn = false;
  // Comes last, when the swept cards are already out of the pool and back in the deck.
  if (auto* finish = FinishGameManger::Instance()) finish->CheckRoundEnd();
}

// Grows a trick counter to 1.3 and shrinks it back, 0.15 s each way after the pause. With no table
// or an index outside showBidObjList it returns null, and neither callback is called.
std::shared_ptr<engine::Sequence> AnimationManager::PopCounter(int index, float pause, std::function<void()> onGrown,
                                                              std::function<void()> onEnded) {
  GameModule* table = gameModule();
  if (!table || index < 0 || index >= static_cast<int>(table->showBidObjList.size())) return nullptr;
  engine::Object* counter = table->showBidObjList[index];
  auto seq = engine::Tweens::sequence();
  if (pause > 0.f) seq->appendInterval(pause);
  auto grow = engine::Tweens::scale(counter, 1.3f, 0.15f);
  // Called at the peak: with a pause of 1 s that is 1.15 s after the start.
  if (onGrown) grow->onComplete(std::move(onGrown));
  seq->append(grow);
  seq->append(engine::Tweens::scale(counter, 1.f, 0.15f));
  seq->setTarget(counter);
  engine::WeakRef<engine::Object> alive = counter->weak();
  // Hung on the kill and not on completion, so a pop cut short still gets its full size back and
  // its onEnded. The weak reference covers a counter that is destroyed first; onEnded is called
  // even then.
  seq->onKill([alive, onEnded = std::move(onEnded)] {
    if (auto* r = alive.get() ? engine::RectTransform::of(alive.get()) : nullptr) r->setLocalScale({1.f, 1.f, 1.f});
    if (onEnded) onEnded();
  });
  return seq;
}

// The board is updated before the pop, so the counter grows with the new number on it. The
// first-winner guide waits until the pop has ended.
void AnimationManager::DelayAnimeAndState_Normal(PlayerInfo* winner, bool lastTrick) {
  gameModule()->SetShowBidBoard(true, lastTrick);
  PopCounter(winner->playerID, 0.f, {}, RoundScope::Bind([] { GameLinks::guideManager().ShowPlayGuide_FirstWinner(); }));
}

void AnimationManager::DelayAnimeAndState_Spades(PlayerInfo* winner, bool lastTrick) {
  // Only the first trick of a nil bidder is a bust. His second, with getCardTrick at 2, comes
  // through here like any other, so the fine is shown once.
  if (winner->bidNumber != 0 || winner->getCardTrick != 1) {
    gameModule()->SetShowBidBoard(true, lastTrick);
    PopCounter(winner->playerID, 0.f);
    return;
  }
  // A nil busted: the fine and the blink first; the counter shows the bust
  // once it has grown, after a pause.
  NilFailedAnime(gameModule(), winner->playerID);
  // The 1 s pause equals the wait in NilFlagAnime, so the counter starts growing as the nil mark
  // starts to fade.
  PopCounter(winner->playerID, 1.f, RoundScope::Bind([lastTrick] {
    if (GameModule* table = AnimationManager::GetInstance()->gameModule()) table->SetShowBidBoard(true, lastTrick);
  }));
}

// Counters are picked by seat here, not by player id as in the Normal and Spades versions. In Part
// the declarer's counter stands for his whole side, matching where the sweep sent the cards.
void AnimationManager::DelayAnimeAndState_Default(PlayerInfo* winner, bool lastTrick) {
  auto& controller = gc();
  int seat = static_cast<int>(winner->seatNumber);
  if (GameConstThisGame::gameMode == GameMode::Part) {
    PlayerInfo* declarer = PlayerAt(controller.trumpPlayerIndex);
    if (declarer && (winner == declarer || winner == PartnerOf(declarer))) seat = static_cast<int>(declarer->seatNumber);
  }
  gameModule()->SetShowBidBoard(true, lastTrick);
  PopCounter(seat, 0.f);
}

// ---------------------------------------------------------------------------
// Spades: a nil bidder takes his first trick

void AnimationManager::NilFailedAnime(GameModule* table, int playerId) {
  NilFailedEmotion();
  if (!table) return;
  engine::guarded("AnimationManager.NilFailedAnime", [this, playerId] {
    engine::Object* fine = MakeEffect("nilFinesText", Widget(Named("Player{0}#", playerId)));
    auto* text = fine->getComponent<NilFinesText>();
    if (!text) {
      // The effect already hangs under the player's widget, so it is destroyed before the throw;
      // otherwise it would stay on the table with nothing to end it.
      fine->engine().destroy(fine);
      throw engine::LookupError("the effect template \"nilFinesText\" has no NilFinesText");
    }
    text->InitAndShowAnime(-50, playerId, nullptr);
  });
  NilFlagAnime(table, playerId);
}

// Blinks the nil mark once: 1 s of waiting, 0.5 s out and 0.5 s back in.
void AnimationManager::NilFlagAnime(GameModule* table, int playerId) {
  if (!table) return;
  engine::CanvasGroup* flag = table->FindWidget(Named("CallNilFlag{0}#", playerId))->MyCanvasGroup();
  if (!flag) throw engine::LookupError("AnimationManager: the nil mark of player " + std::to_string(playerId) + " has no canvas group");
  auto seq = engine::Tweens::sequence();
  seq->appendInterval(1.f);
  seq->append(engine::UiTweens::fade(flag, 0.f, 0.5f));
  seq->append(engine::UiTweens::fade(flag, 1.f, 0.5f));
  seq->setTarget(flag);
  engine::WeakRef<engine::CanvasGroup> alive = flag->weakAs(flag);
  // A blink cut short would leave the mark half faded, so the kill sets it fully visible.
  seq->onKill([alive] {
    if (auto* g = alive.get()) g->setAlpha(1.f);
  });
}

// ---------------------------------------------------------------------------
// Emotion bubbles

void AnimationManager::PlayEmotion(PlayerInfo* playerInfo, bool isHappy) {
  // A player shows one bubble at a time; a request made while isPlayEmotion is set is dropped, not
  // queued.
  if (!playerInfo || playerInfo->isPlayEmotion || !gameModule()) return;
  engine::guarded("AnimationManager.PlayEmotion", [this, playerInfo, isHappy] {
    const char* name = isHappy ? "Happy" : "Sad";
    engine::Object* bubble = MakeEffect(name, Widget("EmoRoot#"));
    auto* emotion = bubble->getComponent<EmotionAnimation>();
    if (!emotion) {
      bubble->engine().destroy(bubble);
      throw engine::LookupError(std::string("the effect template \"") + name + "\" has no EmotionAnimation");
    }
    emotion->playerInfo = playerInfo;
    if (auto* rect = engine::RectTransform::of(bubble)) rect->setPosition(playerInfo->tokenPos);
    // Set last, so a missing or incomplete template, which throws above, does not block the
    // player's later emotions.
    playerInfo->isPlayEmotion = true;
  });
}

// Shows a happy bubble for the first player to reach his goal and then stays quiet. It reads
// getTrickPlayer, so it has to follow JudgeCardTrick.
void AnimationManager::IfGetGoalBid() {
  PlayerInfo* winner = getTrickPlayer;
  // A winner who is already showing a bubble leaves the flag unspent, so a later one can still
  // have it.
  if (!firstAchieveGoalBid || !winner || winner->isPlayEmotion) return;
  // In Fixed the count starts at minus the seat's target: 1 is one trick above it.
  const bool reached = GameConstThisGame::gameMode == GameMode::Fixed ? winner->getCardTrick == 1
                                                                      : winner->getCardTrick == winner->bidNumber;
  if (!reached) return;
  PlayEmotion(winner, true);
  firstAchieveGoalBid = false;
}

void AnimationManager::NilFailedEmotion() {
  PlayerInfo* winner = getTrickPlayer;
  if (!winner || winner->bidNumber != 0 || winner->getCardTrick != 1) return;
  PlayEmotion(winner, false);
  // Null outside Part, where every other seat is then an opponent and cheers.
  const PlayerInfo* partner = PartnerOf(winner);
  for (int id = 0; id < 4; ++id) {
    PlayerInfo* p = PlayerAt(id);
    if (p && p != winner && p != partner) PlayEmotion(p, true);
  }
}

void AnimationManager::EndTurnEmotion() {
  auto& ps = players();
  const GameMode mode = GameConstThisGame::gameMode;
  if (mode == GameMode::Part) {
    const int declarer = gc().trumpPlayerIndex;
    // The declarer's side by parity: declarer 3 gives a = 1, so his side is 1 and 3, and the
    // defenders, 1 - a and 3 - a, are 0 and 2.
    const int a = declarer % 2 == 0 ? 0 : 1;
    int tricks = 0, bids = 0;
    for (int id : {a, a + 2})
      if (PlayerInfo* p = PlayerAt(id)) {
        tricks += p->getCardTrick;
        bids += p->bidNumber;
      }
    // Both partners' tricks count against both bids, but only the declarer shows a bubble, and
    // none if the side falls short.
    if (tricks >= bids) PlayEmotion(PlayerAt(declarer), true);
    // A defender with a bid of 0 is happy with one trick or more and sad with none; one with
    // another bid shows nothing.
    for (int id : {1 - a, 3 - a})
      if (PlayerInfo* p = PlayerAt(id); p && p->bidNumber == 0) PlayEmotion(p, p->getCardTrick > 0);
    return;
  }
  for (PlayerInfo* p : ps) {
    if (!p) continue;
    // In Fixed, a target of 5 with 6 tricks taken gives t = 1, happy, and with 5 taken t = 0, sad.
    // A bid of 0 wants no trick in Spades but at least one in the last case; any other bid is met
    // by t >= b.
    const int t = p->getCardTrick, b = p->bidNumber;
    bool happy;
    if (mode == GameMode::Fixed)
      happy = t > 0;
    else if (mode == GameMode::Spades)
      happy = b != 0 ? t >= b : t == 0;
    else  // Normal, Gommeli
      happy = b != 0 ? t >= b : t > 0;
    PlayEmotion(p, happy);
  }
}

// ---------------------------------------------------------------------------
// The human's hand at his turn

namespace {

// Counts along the hand array: legal cards (x), the others before the first
// legal one (xAfter: they lie right of it on the arc) and after it (xBefore).
struct LegalSpread {
  int xBefore = 0, x = 0, xAfter = 0;
};

// For dim, dim, legal, legal, dim the result is xAfter 2, x 2, xBefore 1. Without a legal card the
// whole hand lands in xAfter.
LegalSpread CountLegal(const PlayerInfo& player) {
  LegalSpread s;
  bool seen = false;
  for (CardInstance* c : player.cardsInHand) {
    if (!c) continue;
    if (Contains(player.legalCards, c)) {
      ++s.x;
      seen = true;
    } else {
      // Once a legal card has been seen, all further others count as xBefore, even one lying
      // between two legal cards.
      ++(seen ? s.xBefore : s.xAfter);
    }
  }
  return s;
}

}  // namespace

void AnimationManager::IncreaseDisLegalCards() {
  GameModule* table = gameModule();
  PlayerInfo* human = PlayerAt(0);
  if (!table || !human) return;
  table->BackCardLightEndTurn();
  table->DarkLightUnLegalCards();
  auto* pos = CardPosManager::GetInstance();
  const LegalSpread s = CountLegal(*human);
  // With every card legal there is nothing to set apart, so the plain layout is used. That one is
  // listed left to right, hence the !spread passed to LayHand.
  const bool spread = s.xBefore + s.xAfter > 0;
  LayHand(human, spread ? pos->CardInHandPosLegal(s.xBefore, s.x, s.xAfter) : pos->CardsInHandPos(), !spread,
          [pos](Vec3 slot) { return pos->CardInHandAngle(slot); });
}

// The same steps for a given player's face-up hand, with the horizontal layouts in place of the
// human's arc; the tilt here depends on the player as well as the slot.
void AnimationManager::IncreaseDisLegalCards(PlayerInfo* player) {
  GameModule* table = gameModule();
  if (!table || !player) return;
  table->BackCardLightEndTurn(player);
  table->DarkLightUnLegalCards(player);
  auto* pos = CardPosManager::GetInstance();
  const LegalSpread s = CountLegal(*player);
  const bool spread = s.xBefore + s.xAfter > 0;
  LayHand(player, spread ? pos->CardInHorizontalPosLegal(s.xBefore, s.x, s.xAfter) : pos->CardsHorizontal_Open(player),
          !spread, [pos, player](Vec3 slot) { return pos->CardInHorizontalAngle(player, slot); });
}

// The k-th present card takes slot k, or slot n - 1 - k of a layout listed left
// to right; each card is put beneath the others, so the first ends on top.
void AnimationManager::LayHand(PlayerInfo* player, const Positions& slots, bool leftToRight,
                               const std::function<Vec3(Vec3)>& tilt) {
  const int n = static_cast<int>(slots.size());
  int k = 0;
  for (CardInstance* c : player->cardsInHand) {
    if (!c || k >= n) continue;
    // With 13 slots listed left to right, the first card takes slot 12 and the last takes slot 0.
    const Vec3 slot = leftToRight ? slots[n - 1 - k] : slots[k];
    ++k;
    // Stored even for a card without an object, and before the tween, so defaultPos holds the
    // final place while the card is still moving.
    c->defaultPos = slot.xy();
    engine::Object* o = CardObject(c);
    if (!o) continue;
    Utils::SetParentKeepingPlace(o, player->handCardsArea);
    // Gives the card full size whatever scale it had; the sweep leaves its cards at 0.4.
    CardRect(c)->setLocalScale({1.f, 1.f, 1.f});
    o->setAsFirstSibling();
    engine::UiTweens::anchorPos(CardRect(c), slot.xy(), 0.2f);
    engine::Tweens::localRotate(o, tilt(slot), 0.2f);
  }
}

}  // namespace Korvane::Quelt
