// The exchange half of SimpleAI.
//
// Kitty exchange (Gommeli, Fixed), after the trump choice: a computer
// declarer buries the four cards CardSwap picks and takes the four table
// cards into their slots; the human picks his four in the kitty dialog, which
// plays the same animation. The animation: at a computer seat the buried cards
// step aside (0.6 s), then they leave the table while the kept cards close
// ranks (0.6 s), then the whole hand takes its places with the new cards
// (0.4 s); the human's kitty cards turn face up on the way in.
//
// 3-5-8 exchange (Fixed), by a computer winner with one loser: the winner's
// planned cards go to the loser, 1 s later the loser's cards come back; cards
// reaching the human turn face up, cards leaving him face down. The model
// changes only at the end, so during the animation both hands hold their old
// cards.
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "framework/tool/CoroutineHandler.h"
#include "game/ai/SimpleAI.h"
#include "game/core/CardInstance.h"
#include "game/core/GameConst.h"
#include "game/core/GameController.h"
#include "game/core/GameFSM.h"
#include "game/core/PlayerInfo.h"
#include "game/core/RoundScope.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardController.h"
#include "game/table/ExchangeMoves.h"

namespace Korvane::Quelt {

using engine::Vec3;
using engine::Wait;
using KorvaneFrame::Tool::Extend::CoroutineEx;
using Moves = ExchangeMoves;

namespace {

bool Contains(const std::vector<CardInstance*>& cards, const CardInstance* card) {
  return std::find(cards.begin(), cards.end(), card) != cards.end();
}

std::vector<CardInstance*> Without(const std::vector<CardInstance*>& cards, const std::vector<CardInstance*>& gone) {
  std::vector<CardInstance*> out;
  for (CardInstance* c : cards)
    if (c && !Contains(gone, c)) out.push_back(c);
  return out;
}

std::vector<CardInstance*> With(std::vector<CardInstance*> cards, const std::vector<CardInstance*>& more) {
  cards.insert(cards.end(), more.begin(), more.end());
  return cards;
}

}  // namespace

// ---------------------------------------------------------------------------
// The kitty exchange

void SimpleAI::SelectToSwapCard(CardInstance* card) {
  if (!card || !playerInfo) return;
  auto& swap = playerInfo->swapCards;
  if (std::erase(swap, card)) {
    card->SetEndHint();
  } else {
    swap.push_back(card);
    card->SetCardHint();
  }
}

std::array<int, 4> SimpleAI::GetAISwapCards() {
  return playerInfo ? CardSwap::KittyBurial(*playerInfo) : std::array<int, 4>{-1, -1, -1, -1};
}

void SimpleAI::SwapCards() {
  if (!playerInfo) return;
  const CardSwap::Kitty kitty = CardController::GetInstance()->leaveCards;
  std::vector<CardInstance*> buried;
  for (int slot : GetAISwapCards())
    if (slot >= 0 && slot < static_cast<int>(playerInfo->cardsInHand.size())) buried.push_back(playerInfo->cardsInHand[slot]);
  CardSwap::TakeKitty(*playerInfo, buried, kitty);
  PlayerInfo* declarer = playerInfo;
  swapCardCor_ = CoroutineEx::Start(SwapCardsAnimIE(buried));
  swapCardCor_->OnComplete([declarer, kitty, buried, round = RoundScope::Capture()](bool) {
    if (!round.Alive()) return;
    CardSwap::SettleKitty(*declarer, kitty);
    Moves::ToDeck(buried);
    if (GameFSM* fsm = GameFSM::instance) {
      fsm->hasBeenChooseBid = true;
      fsm->isAiTurn = true;
      fsm->isPlayerTurn = false;
    }
  });
}

engine::Routine SimpleAI::SwapCardsAnimIE(std::vector<CardInstance*> removeCards) {
  const RoundScope::Token round = RoundScope::Capture();
  PlayerInfo* p = playerInfo;
  if (!p) co_return;
  const bool human = p->playerID == 0;
  const bool shown = Moves::OnTable();
  const SeatNumber seat = p->seatNumber;
  const bool left = seat == SeatNumber::One;

  // A computer first sets the cards it buries aside.
  if (!human) {
    if (shown)
      for (CardInstance* c : removeCards)
        if (engine::Object* o = Moves::ObjectOf(c)) engine::Tweens::localMoveX(o, left ? -90.f : 90.f, 0.4f);
    co_yield Wait::seconds(0.6f);
    if (!round.Alive()) co_return;
  }

  // The buried cards leave the table at the seat's edge; the kept ones close ranks.
  if (shown) {
    Moves::PlaySound(SoundType::DropCard);
    const Vec3 away = seat == SeatNumber::Zero ? Vec3{0.f, -500.f, 0.f}
                      : left                   ? Vec3{-500.f, 0.f, 0.f}
                                               : Vec3{500.f, 0.f, 0.f};
    for (CardInstance* c : removeCards)
      if (engine::Object* o = Moves::ObjectOf(c)) engine::Tweens::localMove(o, away, 0.4f);
    const auto& kitty = CardController::GetInstance()->leaveCards;
    const std::vector<CardInstance*> kept = Without(p->cardsInHand, {kitty.begin(), kitty.end()});
    const Moves::Positions places = Moves::PlacesAt(*p, kept);
    for (size_t i = 0; i < kept.size() && i < places.size(); ++i) {
      Moves::MoveTo(kept[i], places[i]);
      if (human) Moves::TurnTo(kept[i], Moves::ArcAngle(places[i]));
    }
  }
  co_yield Wait::seconds(0.6f);
  if (!round.Alive()) co_return;

  // The whole hand takes its places, the human's in hand order; his kitty cards turn face up.
  if (human) {
    auto* controller = CardController::GetInstance();
    if (GameConst::isLeftHandModel)
      controller->SortCardsOrdeInHandLeft(p);
    else
      controller->SortCardsOrdeInHandRight(p);
  }
  if (shown) {
    Moves::PlaySound(SoundType::GetCardTrick);
    const std::vector<CardInstance*> hand = Moves::Present(p->cardsInHand);
    const Moves::Positions places = Moves::PlacesAt(*p, hand);
    for (size_t i = 0; i < hand.size() && i < places.size(); ++i) {
      CardInstance* c = hand[i];
      Moves::ToArea(c, *p, seat != SeatNumber::Three);
      Moves::MoveTo(c, places[i]);
      if (!human) {
        Moves::TurnTo(c, Moves::SideAngle(seat));
        Moves::Flip(c);
        continue;
      }
      c->defaultPos = places[i].xy();
      const Vec3 angle = Moves::ArcAngle(places[i]);
      if (c->owner != p)
        Moves::TurnOver(c, {-90.f, 180.f, 0.f}, {88.f, 180.f, 0.f}, angle, true);
      else
        Moves::TurnTo(c, angle);
    }
  }
  co_yield Wait::seconds(0.4f);
}

// ---------------------------------------------------------------------------
// The 3-5-8 exchange of a computer winner

void SimpleAI::WinnerSwapToPlayer(PlayerInfo* beSwapedPlayer) {
  auto& owed = GameController::GetInstance()->swapTimesDic;
  const auto it = playerInfo && beSwapedPlayer ? owed.find(CardSwap::Key(playerInfo->playerID, beSwapedPlayer->playerID))
                                               : owed.end();
  if (it == owed.end() || it->second <= 0) {
    AnimationManager::GetInstance()->isOnBid = false;
    return;
  }
  SwapCardsAnim(CardSwap::WinnerPlan(*playerInfo, *beSwapedPlayer, it->second), beSwapedPlayer);
}

void SimpleAI::SwapCardsAnim(const CardSwap::Plan& swapCardsDic, PlayerInfo* beSwapedPlayer) {
  PlayerInfo* winner = playerInfo;
  PlayerInfo* loser = beSwapedPlayer;
  if (!winner || !loser) return;
  if (!Moves::OnTable()) {
    FinishWinnerSwap(swapCardsDic, loser);
    return;
  }
  std::vector<CardInstance*> given, taken;
  for (const auto& [w, l] : swapCardsDic) {
    given.push_back(w);
    taken.push_back(l);
  }
  const SeatNumber winnerSeat = winner->seatNumber;
  const bool winnerLeft = winnerSeat == SeatNumber::One;

  // First half: the winner's cards go to the loser, who holds them in hand order.
  Moves::PlaySound(SoundType::GetCardTrick);
  auto first = engine::Tweens::sequence();
  {
    const auto toLoser = Moves::InHandOrder(With(Moves::Present(loser->cardsInHand), given));
    const auto places = Moves::PlacesAt(*loser, toLoser);
    for (size_t i = 0; i < toLoser.size() && i < places.size(); ++i) {
      CardInstance* c = toLoser[i];
      Moves::ToArea(c, *loser, loser->seatNumber != SeatNumber::Three);
      Moves::Join(*first, Moves::MoveTo(c, places[i]));
      if (loser->playerID != 0) {
        Moves::Join(*first, Moves::TurnTo(c, Moves::SideAngle(loser->seatNumber)));
        Moves::Join(*first, Moves::Flip(c));
        continue;
      }
      const Vec3 angle = Moves::ArcAngle(places[i]);
      if (c->owner == loser) {
        Moves::Join(*first, Moves::TurnTo(c, angle));
      } else {
        const float tilt = winnerLeft ? -25.f : 25.f;
        Moves::Join(*first, Moves::TurnOver(c, {0.f, -90.f, tilt}, {0.f, 88.f, tilt}, angle, true));
      }
    }
    const auto kept = Moves::InHandOrder(Without(winner->cardsInHand, given));
    const auto keptPlaces = Moves::PlacesAt(*winner, kept);
    for (size_t i = 0; i < kept.size() && i < keptPlaces.size(); ++i) {
      Moves::ToArea(kept[i], *winner, winnerLeft);
      Moves::Join(*first, Moves::MoveTo(kept[i], keptPlaces[i]));
    }
  }
  first->appendInterval(1.f);

  // Second half: the loser's cards come back to the winner, closed.
  first->onComplete(RoundScope::Bind([this, swapCardsDic, winner, loser, given, taken, winnerLeft, winnerSeat] {
    Moves::PlaySound(SoundType::GetCardTrick);
    auto second = engine::Tweens::sequence();
    const Vec3 closed = Moves::SideAngle(winnerSeat);
    const float side = winnerLeft ? -90.f : 90.f;
    const auto toWinner = Moves::InHandOrder(With(Without(winner->cardsInHand, given), taken));
    const auto places = Moves::PlacesAt(*winner, toWinner);
    for (size_t i = 0; i < toWinner.size() && i < places.size(); ++i) {
      CardInstance* c = toWinner[i];
      Moves::ToArea(c, *winner, winnerLeft);
      Moves::Join(*second, Moves::MoveTo(c, places[i]));
      if (c->owner && c->owner->playerID != 0) {
        Moves::Join(*second, Moves::TurnTo(c, closed));
        Moves::Join(*second, Moves::Flip(c));
      } else {
        Moves::Join(*second, Moves::TurnOver(c, {0.f, -90.f, side}, {0.f, 88.f, side}, closed, false));
      }
    }
    const auto rest = Moves::InHandOrder(Without(With(Moves::Present(loser->cardsInHand), given), taken));
    const auto restPlaces = Moves::PlacesAt(*loser, rest);
    for (size_t i = 0; i < rest.size() && i < restPlaces.size(); ++i) {
      CardInstance* c = rest[i];
      Moves::ToArea(c, *loser, loser->seatNumber != SeatNumber::Three);
      Moves::Join(*second, Moves::MoveTo(c, restPlaces[i]));
      Moves::Join(*second, Moves::TurnTo(c, loser->playerID == 0 ? Moves::ArcAngle(restPlaces[i])
                                                                 : Moves::SideAngle(loser->seatNumber)));
    }
    second->onComplete(RoundScope::Bind([this, swapCardsDic, loser] { FinishWinnerSwap(swapCardsDic, loser); }));
  }));
}

// Every exchange owed to this loser has been tried, found or not: nothing stays
// owed, so a resumed round cannot take more cards from him than he owed.
void SimpleAI::FinishWinnerSwap(const CardSwap::Plan& plan, PlayerInfo* loser) {
  SwapCardAfterPlayers(plan, loser);
  GameController::GetInstance()->swapTimesDic[CardSwap::Key(playerInfo->playerID, loser->playerID)] = 0;
  AnimationManager::GetInstance()->isOnBid = false;
}

void SimpleAI::SwapCardAfterPlayers(const CardSwap::Plan& swapCardsDic, PlayerInfo* beSwapedPlayer) {
  if (!playerInfo || !beSwapedPlayer) return;
  CardSwap::Trade(swapCardsDic, *playerInfo, *beSwapedPlayer);
  AnimationManager::GetInstance()->SetShowBidOnSwapCards(playerInfo->playerID, beSwapedPlayer->playerID, true,
                                                         static_cast<int>(swapCardsDic.size()));
}

}  // namespace Korvane::Quelt
