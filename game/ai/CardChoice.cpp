#include "game/ai/CardChoice.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/core/CardInstance.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/PlayerController.h"
#include "game/core/SortHelper.h"

namespace Korvane::Quelt {

namespace {

using Cards = std::vector<CardInstance*>;

// The three orders of the choice, all ascending. Trump order: side cards by
// number (equal numbers tie), then trumps. Led order: cards of neither the led
// suit nor trump by number, then the led suit, then trumps.
auto TrumpOrder(CardSuit trump) {
  return [trump](const CardInstance* a, const CardInstance* b) {
    return a->CardValueFor(trump) < b->CardValueFor(trump);
  };
}
auto LedOrder(CardSuit led) {
  return [led](const CardInstance* a, const CardInstance* b) { return a->CardValueFor(led) < b->CardValueFor(led); };
}
bool NumberOrder(const CardInstance* a, const CardInstance* b) { return a->number < b->number; }

template <class List, class Less>
List Sorted(List list, Less less) {
  SortHelper::ListSort(list, less);
  return list;
}

// Suit by suit in map order, each suit's cards in their list order.
Cards AllCards(const CardInfoDic& dic) {
  Cards out;
  for (const auto& [suit, list] : dic) out.insert(out.end(), list.begin(), list.end());
  return out;
}

bool IsTopCard(const PlayView& v, CardSuit suit, const CardInstance* card) {
  CardInstance* const* top = v.topCardDic->find(suit);
  return top && *top == card;
}

// After the kitty exchange the declarer's grouping can still list the cards he
// buried and miss those he took; the ruff tests must see the hand he holds.
bool GroupingMatchesHand(const PlayerInfo& p) {
  size_t grouped = 0;
  for (const auto& [suit, list] : p.handCardInfoDic) {
    grouped += list.size();
    for (CardInstance* c : list)
      if (std::find(p.cardsInHand.begin(), p.cardsInHand.end(), c) == p.cardsInHand.end()) return false;
  }
  return grouped == static_cast<size_t>(p.CardCountInHand());
}

}  // namespace

PlayView PlayView::OfGame(const PlayerInfo& seat, const PlayerInfo* partner, AiTpye level) {
  const auto* gc = GameController::GetInstance();
  PlayView v;
  v.seat = &seat;
  v.partner = partner;
  v.players = PlayerController::GetInstance()->playerInfos;
  v.trick = gc->cardsInDropPool;
  v.maxCardNow = gc->maxCardNow;
  v.ledSuit = gc->LedSuit();
  v.trump = gc->trumpSuit();
  v.level = level;
  v.mode = GameConstThisGame::gameMode;
  v.trumpPlayerIndex = gc->trumpPlayerIndex;
  return v;
}

// ---------------------------------------------------------------------------
// The computer turn's entry

std::pair<int, CardInstance*> CardChoice::DropCardAI(PlayerInfo& seat, const PlayerInfo* partner, AiTpye level) {
  auto* gc = GameController::GetInstance();
  if (IsThreePlayerMode(GameConstThisGame::gameMode))
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos)
      if (p && !GroupingMatchesHand(*p)) p->InitHandCardInfo();
  GameCardInfo::UpdateTopCardDic();
  seat.SetLegalCardSuit(gc->cardSuitThisTurn);

  CardInstance* card = nullptr;
  if (!seat.legalCards.empty()) {
    const CardInfoDic legalCardDic = seat.GetLegalCardInfoDic();
    const CardChoice choice(PlayView::OfGame(seat, partner, level));
    card = GameConstThisGame::gameMode == GameMode::Part ? choice.MultiDropAI(legalCardDic)
                                                         : choice.SoloDropAI(legalCardDic);
  } else {
    for (CardInstance* c : seat.cardsInHand) {
      if (!c) continue;
      card = c;
      engine::Log::error("player " + std::to_string(seat.playerID) + " holds no legal card; playing " + c->name());
      break;
    }
  }
  if (!card) return {0, nullptr};
  return {gc->GetSuitOrderIndex(card->cardSuit), card};
}

// ---------------------------------------------------------------------------
// Solo and three-player modes

CardInstance* CardChoice::SoloDropAI(const CardInfoDic& legalCardDic) const {
  switch (v_.level) {
    case AiTpye::Mediate: return SoloMediateDropAI(legalCardDic);
    case AiTpye::Junior: return SoloJuniorDropAI(legalCardDic);
    default: return SoloSeinorDropAI(legalCardDic);
  }
}

CardInstance* CardChoice::SoloJuniorDropAI(const CardInfoDic& legalCardDic) const {
  return Leads() ? SoloJunoirDropAI_LeadDrop(legalCardDic) : SoloJunoirDropAI_FollowDrop(legalCardDic);
}

CardInstance* CardChoice::SoloMediateDropAI(const CardInfoDic& legalCardDic) const {
  return Leads() ? SoloMediateDropAI_LeadDrop(legalCardDic) : SoloMediateDropAI_FollowDrop(legalCardDic);
}

CardInstance* CardChoice::SoloSeinorDropAI(const CardInfoDic& legalCardDic) const {
  return Leads() ? SoloSeniorDropAI_LeadDrop(legalCardDic) : SoloSeniorDropAI_FollowDrop(legalCardDic);
}

// The lowest side card, or the lowest trump when only trumps are legal.
CardInstance* CardChoice::SoloJunoirDropAI_LeadDrop(const CardInfoDic& legalCardDic) const {
  return Sorted(AllCards(legalCardDic), TrumpOrder(v_.trump)).front();
}

CardInstance* CardChoice::SoloMediateDropAI_LeadDrop(const CardInfoDic& legalCardDic) const {
  return LowCardLead(legalCardDic, false);
}

CardInstance* CardChoice::SoloSeniorDropAI_LeadDrop(const CardInfoDic& legalCardDic) const {
  return LowCardLead(legalCardDic, true);
}

// The Senior lead (by the real hands) and the Mediate lead (by the public void
// flags): a top card nobody later can ruff; else, with only trumps, the
// lowest; else the first low side card (among the three lowest still out in
// its suit) that a later player can ruff, failing that the last low one,
// failing that the lowest side card.
CardInstance* CardChoice::LowCardLead(const CardInfoDic& legalCardDic, bool byRealHands) const {
  auto ruffable = [&](const CardInstance* c) { return byRealHands ? IsSuppressedByTrump(c) : IsCanDropSuit(c); };

  Cards tops;
  for (const auto& [suit, list] : legalCardDic)
    if (IsTopCard(v_, suit, list.back())) tops.push_back(list.back());
  for (CardInstance* c : Sorted(tops, TrumpOrder(v_.trump)))
    if (!ruffable(c)) return c;

  Cards lows;
  for (const auto& [suit, list] : legalCardDic)
    if (suit != v_.trump) lows.push_back(list.front());
  if (lows.empty()) return Sorted(v_.seat->legalCards, TrumpOrder(v_.trump)).front();

  SortHelper::ListSort(lows, NumberOrder);
  CardInstance* choice = lows.front();
  for (CardInstance* c : lows) {
    const Cards* out = v_.leaveCardDic->find(c->cardSuit);
    if (!out || out->empty()) continue;
    const CardInstance* reference = out->size() > 2 ? (*out)[2] : out->back();
    if (c->number > reference->number) continue;
    choice = c;
    if (ruffable(c)) return c;
  }
  return choice;
}

CardInstance* CardChoice::SoloJunoirDropAI_FollowDrop(const CardInfoDic& legalCardDic) const {
  return FollowDrop(legalCardDic, false, true);
}

CardInstance* CardChoice::SoloMediateDropAI_FollowDrop(const CardInfoDic& legalCardDic) const {
  return FollowDrop(legalCardDic, true, false);
}

CardInstance* CardChoice::SoloSeniorDropAI_FollowDrop(const CardInfoDic& legalCardDic) const {
  return FollowDrop(legalCardDic, false, false);
}

// A seat that cannot beat the trick's best card plays its lowest by number.
// One that can holds a single legal suit (the rules leave nothing else), and
// Junior then plays its highest; the others weigh the players still to come.
CardInstance* CardChoice::FollowDrop(const CardInfoDic& legalCardDic, bool mediate, bool junior) const {
  const int best = TrickValue(v_.maxCardNow);
  bool canWin = false;
  for (const auto& [suit, list] : legalCardDic)
    if (TrickValue(list.back()) > best) canWin = true;
  const Cards cards = Sorted(AllCards(legalCardDic), NumberOrder);
  if (!canWin) return cards.front();
  if (junior) return cards.back();
  return mediate ? SoloMediateDropAI_CompareDrop(legalCardDic, cards.back())
                 : SoloSeniorDropAI_CompareDrop(legalCardDic, cards.back());
}

CardInstance* CardChoice::SoloMediateDropAI_CompareDrop(const CardInfoDic& legalCardDic,
                                                        const CardInstance* ourMaxCard) const {
  return CompareDrop(legalCardDic, ourMaxCard, true);
}

CardInstance* CardChoice::SoloSeniorDropAI_CompareDrop(const CardInfoDic& legalCardDic,
                                                       const CardInstance* ourMaxCard) const {
  return CompareDrop(legalCardDic, ourMaxCard, false);
}

// When the seat's highest beats every card still to come, Senior plays the
// cheapest card that does; Mediate plays its highest unless it is last to
// play. When it does not, both play their lowest.
CardInstance* CardChoice::CompareDrop(const CardInfoDic& legalCardDic, const CardInstance* ourMaxCard,
                                      bool mediate) const {
  const CardSuit led = v_.ledSuit;
  const CardInstance* best = BestCardToBeat(led, v_.maxCardNow);
  const int bar = best ? best->CardValueFor(led) : 0;
  const Cards cards = Sorted(AllCards(legalCardDic), LedOrder(led));
  if (ourMaxCard && ourMaxCard->CardValueFor(led) > bar) {
    const bool othersToCome = static_cast<int>(v_.players.size()) - static_cast<int>(v_.trick.size()) > 1;
    if (mediate && othersToCome) return cards.back();
    for (CardInstance* c : cards)
      if (c->CardValueFor(led) > bar) return c;
  }
  return cards.front();
}

bool CardChoice::IsSuppressedByTrump(const CardInstance* tempCard) const {
  if (tempCard->cardSuit == v_.trump) return false;
  for (const PlayerInfo* p : PlayersStillToPlay())
    if (!p->handCardInfoDic.contains(tempCard->cardSuit) && p->handCardInfoDic.contains(v_.trump)) return true;
  return false;
}

bool CardChoice::IsCanDropSuit(const CardInstance* tempCard) const {
  if (tempCard->cardSuit == v_.trump) return false;
  for (const PlayerInfo* p : PlayersStillToPlay())
    if (!p->leaveCardSuits[ToInt(tempCard->cardSuit)] && p->leaveCardSuits[ToInt(v_.trump)]) return true;
  return false;
}

// ---------------------------------------------------------------------------
// Partner mode

CardInstance* CardChoice::MultiDropAI(const CardInfoDic& legalCardDic) const {
  if (!Leads()) return MultiDropAI_FollowDrop(legalCardDic);
  // While the human's partner declares, both hands of the human's side lead at the top level.
  const bool humanSide = v_.seat->playerID == 0 || (v_.partner && v_.partner->playerID == 0);
  if (v_.trumpPlayerIndex == 2 && humanSide) return MultiSeniorDropAI_LeadDrop(legalCardDic);
  switch (v_.level) {
    case AiTpye::Senior: return MultiSeniorDropAI_LeadDrop(legalCardDic);
    case AiTpye::Junior: return MultiJuniorDropAI_LeadDrop(legalCardDic);
    default: return MultiMediaterDropAI_LeadDrop(legalCardDic);
  }
}

CardInstance* CardChoice::MultiJuniorDropAI_LeadDrop(const CardInfoDic& legalCardDic) const {
  return PartnerLead(legalCardDic, Accept::Always);
}

CardInstance* CardChoice::MultiMediaterDropAI_LeadDrop(const CardInfoDic& legalCardDic) const {
  return PartnerLead(legalCardDic, Accept::UnlessLostBefore);
}

CardInstance* CardChoice::MultiSeniorDropAI_LeadDrop(const CardInfoDic& legalCardDic) const {
  return PartnerLead(legalCardDic, Accept::IfItWins);
}

CardInstance* CardChoice::MultiDropAI_FollowDrop(const CardInfoDic& legalCardsDic) const {
  return SoloSeniorDropAI_FollowDrop(legalCardsDic);
}

// Three searches in turn, each proposing one card per suit: a low card of a
// suit the partner can ruff, a low card under the partner's top card, the
// seat's own top card. The level decides which proposals it plays; with none
// played, the lowest side card (or the lowest trump).
CardInstance* CardChoice::PartnerLead(const CardInfoDic& legalCardDic, Accept accept) const {
  auto accepted = [&](const CardInstance* c) {
    switch (accept) {
      case Accept::Always: return true;
      case Accept::UnlessLostBefore: return v_.seat->noLoseCardSuits[ToInt(c->cardSuit)] || IsCanWinThisTurn(c);
      case Accept::IfItWins: return IsCanWinThisTurn(c);
    }
    return false;
  };
  if (v_.partner) {
    const CardInfoDic& partnerHand = v_.partner->handCardInfoDic;
    if (partnerHand.contains(v_.trump))
      for (const auto& [suit, list] : legalCardDic)
        if (!partnerHand.contains(suit) && accepted(list.front())) return list.front();
    for (const auto& [suit, list] : partnerHand) {
      const Cards* mine = legalCardDic.find(suit);
      if (mine && IsTopCard(v_, suit, list.back()) && accepted(mine->front())) return mine->front();
    }
  }
  for (const auto& [suit, list] : legalCardDic)
    if (IsTopCard(v_, suit, list.back()) && accepted(list.back())) return list.back();
  return Sorted(AllCards(legalCardDic), TrumpOrder(v_.trump)).front();
}

bool CardChoice::IsCanWinThisTurn(const CardInstance* willDropCard) const {
  const CardInstance* best = BestCardToBeat(willDropCard->cardSuit, willDropCard);
  return best && best->owner && (best->owner == v_.seat || best->owner == v_.partner);
}

// ---------------------------------------------------------------------------
// Shared reading of the trick

std::vector<const PlayerInfo*> CardChoice::PlayersStillToPlay() const {
  std::vector<const PlayerInfo*> out;
  const int n = static_cast<int>(v_.players.size());
  const int later = n - static_cast<int>(v_.trick.size()) - 1;
  for (int i = 1; i <= later; ++i)
    if (const PlayerInfo* p = v_.players[(v_.seat->playerID + i) % n]) out.push_back(p);
  return out;
}

const CardInstance* CardChoice::BestCardToBeat(CardSuit led, const CardInstance* last) const {
  std::vector<const CardInstance*> predicted;
  for (const PlayerInfo* p : PlayersStillToPlay()) {
    const CardInfoDic hand = p->GetCardInfoDic();
    Cards cards;
    if (const Cards* l = hand.find(led))
      cards = *l;
    else if (const Cards* t = hand.find(v_.trump))
      cards = *t;
    else
      cards = AllCards(hand);
    if (cards.empty()) continue;
    SortHelper::ListSort(cards, LedOrder(led));
    predicted.push_back(cards.back());
  }
  if (last) predicted.push_back(last);
  if (predicted.empty()) return nullptr;
  SortHelper::ListSort(predicted, LedOrder(led));
  return predicted.back();
}

int CardChoice::TrickValue(const CardInstance* card) const {
  if (!card) return 0;
  if (card->cardSuit == v_.trump) return card->number + 10000;
  if (card->cardSuit == v_.ledSuit) return card->number + 1000;
  return card->number;
}

}  // namespace Korvane::Quelt
