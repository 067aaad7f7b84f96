/*
 * Copies a running round into plain numbers, turns them into JSON and back, and puts them into the
 * game again. SetPro captures and ToJson writes; FromJson checks a stored object against the
 * current game mode, and ReadPro applies the result. Cards travel as deck indexes 0 to 51, with -1
 * for none, and an index has a meaning only together with the suit order stored beside it. Hands
 * and suit flags exist twice: as vectors with one entry per player, and as four separate fields,
 * which the JSON holds. SetCardInEachPlayer fills the fields from the vectors, and ReadPro does
 * the reverse.
 */
#include "game/core/CancelInit.h"

#include <algorithm>

#include "engine/core/StoredJson.h"
#include "game/core/CardInstance.h"
#include "game/core/CardList.h"
#include "game/core/GameConst.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"

namespace Korvane::Quelt {
namespace {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

GameController& gc() { return *GameController::GetInstance(); }
std::vector<PlayerInfo*>& players() { return PlayerController::GetInstance()->playerInfos; }

int PlayerCountOf(GameMode mode) { return IsThreePlayerMode(mode) ? 3 : 4; }
// Both deals use the whole deck: 3 hands of 16 and a kitty of 4 make 52, as do 4 hands of 13.
int HandSizeOf(GameMode mode) { return IsThreePlayerMode(mode) ? 16 : 13; }

// These names are the stored keys, in player order. ToJson and FromJson share them, so after a
// renaming, snapshots stored before it are refused for a missing member.
const char* const kHandFields[4] = {"cardsInHandsPlayer1", "cardsInHandsPlayer2", "cardsInHandsPlayer3",
                                    "cardsInHandsPlayer4"};
const char* const kLegalFields[4] = {"legalCardSuitsPlayer1", "legalCardSuitsPlayer2", "legalCardSuitsPlayer3",
                                     "legalCardSuitsPlayer4"};
const char* const kLeaveFields[4] = {"leaveCardSuitsPlayer1", "leaveCardSuitsPlayer2", "leaveCardSuitsPlayer3",
                                     "leaveCardSuitsPlayer4"};
const char* const kNoLoseFields[4] = {"noLoseCardSuitsPlayer1", "noLoseCardSuitsPlayer2", "noLoseCardSuitsPlayer3",
                                      "noLoseCardSuitsPlayer4"};
const char* const kStateFields[4] = {"cardSuitsStatePlayer1", "cardSuitsStatePlayer2", "cardSuitsStatePlayer3",
                                     "cardSuitsStatePlayer4"};

std::vector<bool> ToVector(const std::array<bool, 4>& a) { return std::vector<bool>(a.begin(), a.end()); }
// Short input leaves the rest false and entries past the fourth are dropped, so the empty list of
// an unseated player becomes four times false.
std::array<bool, 4> ToArray(const std::vector<bool>& v) {
  std::array<bool, 4> a{};
  for (size_t i = 0; i < a.size() && i < v.size(); ++i) a[i] = v[i];
  return a;
}

// Reads the members of one stored snapshot, each of its exact type and within
// its bounds; the first one that does not fit names the fault.
class Reader {
 public:
  // The reader only refers to j, which must outlive it; why may be null.
  Reader(const json& j, std::string* why) : j_(j), why_(why) {}
  bool ok() const { return ok_; }

  // After a fault this and the other reads give a neutral value (0, false or a list cut short) and
  // the caller runs on, so a result counts only once ok() has been checked.
  int Int(const char* name, long long lo, long long hi) {
    const json* v = Member(name);
    if (!v) return 0;
    auto n = engine::StoredJson::wholeNumber(*v, lo, hi);
    if (!n) return Fail(name, "is not a whole number in " + std::to_string(lo) + ".." + std::to_string(hi)), 0;
    return *n;
  }
  bool Bool(const char* name) {
    const json* v = Member(name);
    if (!v) return false;
    if (!v->is_boolean()) return Fail(name, "is not true or false"), false;
    return v->get<bool>();
  }
  // size -1: any length.
  std::vector<int> Ints(const char* name, int size, long long lo, long long hi) {
    std::vector<int> out;
    const json* v = Array(name, size);
    if (!v) return out;
    for (const json& e : *v) {
      auto n = engine::StoredJson::wholeNumber(e, lo, hi);
      if (!n) return Fail(name, "holds a value outside " + std::to_string(lo) + ".." + std::to_string(hi)), out;
      out.push_back(*n);
    }
    return out;
  }
  std::vector<bool> Bools(const char* name, int size) {
    std::vector<bool> out;
    const json* v = Array(name, size);
    if (!v) return out;
    for (const json& e : *v) {
      if (!e.is_boolean()) return Fail(name, "holds a value that is not true or false"), out;
      out.push_back(e.get<bool>());
    }
    return out;
  }
  // Looks in the parent given, not in j_, and so does not stop after an earlier fault; Fail still
  // keeps the first message.
  std::vector<std::string> Strings(const json& parent, const char* name) {
    std::vector<std::string> out;
    auto it = parent.find(name);
    if (it == parent.end() || !it->is_array()) return Fail(name, "is not a list"), out;
    for (const json& e : *it) {
      if (!e.is_string()) return Fail(name, "holds a value that is not a text"), out;
      out.push_back(e.get<std::string>());
    }
    return out;
  }
  // Returns null from the first fault on, which turns each later read that goes through it into a
  // no-op.
  const json* Member(const char* name) {
    if (!ok_) return nullptr;
    auto it = j_.find(name);
    if (it == j_.end()) return Fail(name, "is missing"), nullptr;
    return &*it;
  }
  void Fail(const std::string& name, const std::string& what) {
    if (!ok_) return;
    ok_ = false;
    if (why_) *why_ = name + " " + what;
  }

 private:
  const json* Array(const char* name, int size) {
    const json* v = Member(name);
    if (!v) return nullptr;
    if (!v->is_array()) return Fail(name, "is not a list"), nullptr;
    // An exact length is demanded unless size is negative; size 0 accepts only an empty list.
    if (size >= 0 && static_cast<int>(v->size()) != size)
      return Fail(name, "has " + std::to_string(v->size()) + " entries, not " + std::to_string(size)), nullptr;
    return v;
  }

  const json& j_;
  std::string* why_;
  bool ok_ = true;
};

}  // namespace

CancelInit::CancelInit() {
  // Sizes follow the players present now, so PlayerController's list must be filled before a
  // capture. In the two table-card lists -1 stands for no card and no player, because 0 is a real
  // index in both.
  const int n = static_cast<int>(players().size());
  cardsInDropPoolIndexInCardsList.assign(n, -1);
  cardsInDropPoolPlayerIndex.assign(n, -1);
  playerCallBidNum.assign(n, 0);
  getCardTrick.assign(n, 0);
  playerIsPassBid.assign(n, false);
  playerTrumpSuit.assign(n, 0);
  playerSeatNumber.assign(n, 0);
  hasBeenDropCard.assign(n, false);
  hasBeenCallBid.assign(n, false);
  cardsInHandsEachPlayer.assign(n, {});
  legalCardSuitsEachPlayer.assign(n, {});
  leaveCardSuitsEachPlayer.assign(n, {});
  noLoseCardSuitsEachPlayer.assign(n, {});
}

// ---------------------------------------------------------------------------
// Cards and deck indexes

int CancelInit::DeckIndexOf(const CardInstance* card) {
  if (!card) return -1;
  return 13 * GameController::PositionInSuitOrder(card->cardSuit) + (14 - card->number);
}

// Undoes DeckIndexOf with the snapshot's own suit order: 29 / 13 = 2 picks the suit and 14 - 29 %
// 13 = 11 the number. -1 and anything past 51 give null.
CardInstance* CancelInit::CardAt(int deckIndex) const {
  if (deckIndex < 0 || deckIndex > 51) return nullptr;
  const auto suit = static_cast<CardSuit>(defaultSuitOrder[deckIndex / 13]);
  return CardList::GetCard(suit, 14 - deckIndex % 13);
}

// ---------------------------------------------------------------------------
// Capture

void CancelInit::SetPro() {
  auto& controller = gc();
  // Every snapshot keeps where the trick stood; a bidding phase's also the deal and the bidding (below).
  const AnimationSnapshotState anim = GameLinks::animationManager().GetSnapshotState();
  static_cast<AnimationTrickState&>(*this) = anim;
  firstMovePlayerIndex = controller.firstMovePlayerIndex;
  cardSuitThisTurn = controller.cardSuitThisTurn;
  turnsCount = controller.turnsCount;
  nowMovePlayer = controller.nowMovePlayerIndex;
  trumpPlayerIndex = controller.trumpPlayerIndex;
  for (size_t i = 0; i < 4; ++i) defaultSuitOrder[i] = ToInt(GameController::defaultSuitOrder[i]);
  maxCardNowIndexInCardsList = DeckIndexOf(controller.maxCardNow);
  const bool dropCard = cancelType == CancelType::DropCard;
  for (size_t i = 0; i < controller.cardsInDropPool.size() && i < cardsInDropPoolIndexInCardsList.size(); ++i) {
    CardInstance* card = controller.cardsInDropPool[i];
    cardsInDropPoolIndexInCardsList[i] = DeckIndexOf(card);
    if (dropCard) cardsInDropPoolPlayerIndex[i] = card && card->owner ? card->owner->playerID : -1;
  }

  if (dropCard) {
    trumpBroken = controller.trumpBroken;
    hasPlaySBAnima = controller.hasPlaySBAnima;
  } else {
    // The kitty lies on the table only in the three-player modes.
    const auto kitty = GameLinks::cardController().LeaveCards();
    // The first kitty card stands for the whole: if it is null, the stored list is left as it was.
    if (IsThreePlayerMode(GameConstThisGame::gameMode) && kitty[0])
      for (size_t k = 0; k < 4; ++k)
        if (kitty[k]) leaveCardsIndexCardList[k] = DeckIndexOf(kitty[k]);
    static_cast<AnimationBidState&>(*this) = anim;
    if (cancelType == CancelType::RewardSwapCard) swapTimesDic = Serialization<std::string, int>(controller.swapTimesDic);
  }
  SetPlayerValues();
  SetCardInEachPlayer();
}

void CancelInit::SetPlayerValues() {
  auto& ps = players();
  for (size_t i = 0; i < ps.size() && i < playerCallBidNum.size(); ++i) {
    const PlayerInfo* p = ps[i];
    if (!p) continue;
    playerCallBidNum[i] = p->bidNumber;
    getCardTrick[i] = p->getCardTrick;
    playerIsPassBid[i] = p->isPassBid;
    playerTrumpSuit[i] = ToInt(p->trumpSuit);
    playerSeatNumber[i] = static_cast<int>(p->seatNumber);
    hasBeenDropCard[i] = p->hasBeenDropCard;
    // Written only for a card actually played; otherwise the entry keeps the value it had.
    if (i < 4 && p->dropCardThisTurn) dropCardThisTurn[i] = DeckIndexOf(p->dropCardThisTurn);
    hasBeenCallBid[i] = p->hasBeenCallBid;
    legalCardSuitsEachPlayer[i] = p->legalCardSuits;
    leaveCardSuitsEachPlayer[i] = p->leaveCardSuits;
    noLoseCardSuitsEachPlayer[i] = p->noLoseCardSuits;
    auto& hand = cardsInHandsEachPlayer[i];
    hand.clear();
    // An empty slot is stored as -1 rather than skipped, so the position in the list remains the
    // slot in the hand.
    for (const CardInstance* c : p->cardsInHand) hand.push_back(DeckIndexOf(c));
  }
}

void CancelInit::SetCardInEachPlayer() {
  for (size_t i = 0; i < 4; ++i) {
    // With three players the fourth place gets empty lists, which is the length FromJson demands
    // for an unseated player.
    const bool seated = i < cardsInHandsEachPlayer.size();
    cardsInHandsPlayer[i] = seated ? cardsInHandsEachPlayer[i] : std::vector<int>{};
    legalCardSuitsPlayer[i] = seated ? ToVector(legalCardSuitsEachPlayer[i]) : std::vector<bool>{};
    leaveCardSuitsPlayer[i] = seated ? ToVector(leaveCardSuitsEachPlayer[i]) : std::vector<bool>{};
    noLoseCardSuitsPlayer[i] = seated ? ToVector(noLoseCardSuitsEachPlayer[i]) : std::vector<bool>{};
    cardSuitsStatePlayer[i] = ToVector(GameConst::playerCardStateList[i]);
  }
  dropCardCountList.assign(GameConst::dropCardCountList.begin(), GameConst::dropCardCountList.end());
}

// ---------------------------------------------------------------------------
// Restore

void CancelInit::ReadPro() {
  auto& controller = gc();
  auto& ps = players();
  const size_t n = std::min(ps.size(), cardsInHandsEachPlayer.size());
  for (size_t i = 0; i < n; ++i) {
    cardsInHandsEachPlayer[i] = cardsInHandsPlayer[i];
    legalCardSuitsEachPlayer[i] = ToArray(legalCardSuitsPlayer[i]);
    leaveCardSuitsEachPlayer[i] = ToArray(leaveCardSuitsPlayer[i]);
    noLoseCardSuitsEachPlayer[i] = ToArray(noLoseCardSuitsPlayer[i]);
  }
  // An empty list means no counts were stored; the live counts and suit states then stay as they
  // are.
  if (!dropCardCountList.empty()) {
    for (size_t s = 0; s < 4 && s < dropCardCountList.size(); ++s) GameConst::dropCardCountList[s] = dropCardCountList[s];
    for (size_t p = 0; p < 4; ++p) GameConst::playerCardStateList[p] = ToArray(cardSuitsStatePlayer[p]);
  }
  for (size_t i = 0; i < n; ++i) {
    PlayerInfo* p = ps[i];
    p->bidNumber = playerCallBidNum[i];
    p->isPassBid = playerIsPassBid[i];
    p->seatNumber = static_cast<SeatNumber>(playerSeatNumber[i]);
    p->trumpSuit = static_cast<CardSuit>(playerTrumpSuit[i]);
  }
  controller.trumpPlayerIndex = trumpPlayerIndex;
  for (size_t i = 0; i < 4; ++i) GameController::defaultSuitOrder[i] = static_cast<CardSuit>(defaultSuitOrder[i]);
  // Every card lookup below designates the card the index meant when it was taken.
  GameLinks::cardController().ReSetInitCards();

  controller.firstMovePlayerIndex = firstMovePlayerIndex;
  controller.trumpBroken = trumpBroken;
  // Not stored on its own; it follows trumpBroken.
  controller.hasDropTrump = trumpBroken;
  controller.cardSuitThisTurn = cardSuitThisTurn;
  controller.nowMovePlayerIndex = nowMovePlayer;
  controller.hasPlaySBAnima = hasPlaySBAnima;
  controller.turnsCount = turnsCount;
  const bool dropCard = cancelType == CancelType::DropCard;
  if (!dropCard) {
    if (IsThreePlayerMode(GameConstThisGame::gameMode)) {
      std::array<CardInstance*, 4> kitty{};
      for (size_t k = 0; k < 4; ++k) kitty[k] = CardAt(leaveCardsIndexCardList[k]);
      GameLinks::cardController().SetLeaveCards(kitty);
    }
    if (cancelType == CancelType::RewardSwapCard) {
      // OnAfterDeserialize runs on a copy, so the snapshot's own pair lists are not touched.
      Serialization<std::string, int> pairs = swapTimesDic;
      pairs.OnAfterDeserialize();
      controller.swapTimesDic = pairs.ToDictionary();
    }
  }
  // A card-play snapshot leaves the deal and the bidding where they stand.
  AnimationSnapshotState anim = *this;
  // Overwrites the stored bidding part with the live one, so the state handed over differs from
  // the live one only in the trick part.
  if (dropCard) static_cast<AnimationBidState&>(anim) = GameLinks::animationManager().GetSnapshotState();
  GameLinks::animationManager().SetSnapshotState(anim);
  controller.cardsInDropPool.clear();
  // Entries of -1 are skipped, so the pool is packed: 12, -1, 30, -1 gives two cards. The owner is
  // read at i, the place in the stored list, and not at the card's place in the pool.
  for (size_t i = 0; i < cardsInDropPoolIndexInCardsList.size(); ++i) {
    CardInstance* card = CardAt(cardsInDropPoolIndexInCardsList[i]);
    if (!card) continue;
    controller.cardsInDropPool.push_back(card);
    const int owner = cardsInDropPoolPlayerIndex[i];
    if (dropCard && owner >= 0 && owner < static_cast<int>(n)) card->owner = ps[owner];
  }
  // With -1 stored, maxCardNow keeps whatever the controller holds.
  if (maxCardNowIndexInCardsList != -1) controller.maxCardNow = CardAt(maxCardNowIndexInCardsList);

  for (size_t i = 0; i < n; ++i) {
    PlayerInfo* p = ps[i];
    p->hasBeenDropCard = hasBeenDropCard[i];
    if (i < 4 && dropCardThisTurn[i] != -1) p->dropCardThisTurn = CardAt(dropCardThisTurn[i]);
    // Not part of the snapshot, so it starts cleared.
    p->isPlayEmotion = false;
    p->hasBeenCallBid = hasBeenCallBid[i];
    p->getCardTrick = getCardTrick[i];
    const auto& hand = cardsInHandsEachPlayer[i];
    // The hand first gets its full length of nulls, so the slots stay true: if slot 5 holds -1 it
    // remains null, and the card after it still has indexInHand 6.
    p->cardsInHand.assign(hand.size(), nullptr);
    for (size_t slot = 0; slot < hand.size(); ++slot) {
      CardInstance* card = CardAt(hand[slot]);
      if (!card) continue;
      card->indexInHand = static_cast<int>(slot);
      card->owner = p;
      p->cardsInHand[slot] = card;
    }
    p->legalCardSuits = legalCardSuitsEachPlayer[i];
    p->leaveCardSuits = leaveCardSuitsEachPlayer[i];
    p->noLoseCardSuits = noLoseCardSuitsEachPlayer[i];
  }
  GameLinks::cardController().ShowReallyCardFaceOnHand();
}

// ---------------------------------------------------------------------------
// The stored form

nlohmann::ordered_json CancelInit::ToJson() const {
  ojson j;
  j["cancelType"] = static_cast<int>(cancelType);
  j["leaveCardsIndexCardList"] = leaveCardsIndexCardList;
  j["firstMovePlayerIndex"] = firstMovePlayerIndex;
  j["trumpBroken"] = trumpBroken;
  j["cardSuitThisTurn"] = cardSuitThisTurn;
  j["cardsInDropPoolIndexInCardsList"] = cardsInDropPoolIndexInCardsList;
  j["cardsInDropPoolPlayerIndex"] = cardsInDropPoolPlayerIndex;
  j["turnsCount"] = turnsCount;
  j["maxCardNowIndexInCardsList"] = maxCardNowIndexInCardsList;
  j["nowMovePlayer"] = nowMovePlayer;
  j["hasPlaySBAnima"] = hasPlaySBAnima;
  j["defaultSuitOrder"] = defaultSuitOrder;
  j["trumpPlayerIndex"] = trumpPlayerIndex;
  j["swapTimesDic"] = ojson{{"keys", swapTimesDic.keys}, {"values", swapTimesDic.values}};
  j["nowFinishedAnimaCards"] = nowFinishedAnimaCards;
  j["hasBeenPlaySBrokeEmotion"] = hasBeenPlaySBrokeEmotion;
  j["firstAchieveGoalBid"] = firstAchieveGoalBid;
  j["cardIndex"] = cardIndex;
  j["playerIndex"] = playerIndex;
  j["isFirst"] = isFirst;
  j["isEndGiveCards"] = isEndGiveCards;
  j["isEndBid"] = isEndBid;
  j["turnIndex"] = turnIndex;
  j["playerCallBidNum"] = playerCallBidNum;
  j["getCardTrick"] = getCardTrick;
  j["playerIsPassBid"] = playerIsPassBid;
  j["playerTrumpSuit"] = playerTrumpSuit;
  j["playerSeatNumber"] = playerSeatNumber;
  j["hasBeenDropCard"] = hasBeenDropCard;
  j["dropCardThisTurn"] = dropCardThisTurn;
  j["hasBeenCallBid"] = hasBeenCallBid;
  for (size_t i = 0; i < 4; ++i) j[kHandFields[i]] = cardsInHandsPlayer[i];
  for (size_t i = 0; i < 4; ++i) j[kLegalFields[i]] = legalCardSuitsPlayer[i];
  for (size_t i = 0; i < 4; ++i) j[kLeaveFields[i]] = leaveCardSuitsPlayer[i];
  for (size_t i = 0; i < 4; ++i) j[kNoLoseFields[i]] = noLoseCardSuitsPlayer[i];
  j["dropCardCountList"] = dropCardCountList;
  for (size_t i = 0; i < 4; ++i) j[kStateFields[i]] = cardSuitsStatePlayer[i];
  return j;
}

// gameMode must already be that of the stored round, since it sets the list lengths and bounds.
// For an object, reading runs on to the end even after a fault; one fault anywhere yields nullopt,
// with the cause in why when the caller gave one.
std::optional<CancelInit> CancelInit::FromJson(const nlohmann::json& j, std::string* why) {
  if (!j.is_object()) {
    if (why) *why = "a snapshot is not an object";
    return std::nullopt;
  }
  const GameMode mode = GameConstThisGame::gameMode;
  const int n = PlayerCountOf(mode);
  const int handSize = HandSizeOf(mode);
  const bool three = IsThreePlayerMode(mode);
  Reader r(j, why);
  CancelInit c;
  c.cancelType = static_cast<CancelType>(r.Int("cancelType", 0, 4));
  // Held in a vector until ok() is known, because after a fault it may be shorter than the four
  // entries copied below. order and dropped are held back for the same reason.
  auto kitty = r.Ints("leaveCardsIndexCardList", 4, -1, 51);
  c.firstMovePlayerIndex = r.Int("firstMovePlayerIndex", 0, n - 1);
  c.trumpBroken = r.Bool("trumpBroken");
  c.cardSuitThisTurn = r.Int("cardSuitThisTurn", 0, 3);
  c.cardsInDropPoolIndexInCardsList = r.Ints("cardsInDropPoolIndexInCardsList", n, -1, 51);
  c.cardsInDropPoolPlayerIndex = r.Ints("cardsInDropPoolPlayerIndex", n, -1, n - 1);
  c.turnsCount = r.Int("turnsCount", 0, handSize);
  c.maxCardNowIndexInCardsList = r.Int("maxCardNowIndexInCardsList", -1, 51);
  c.nowMovePlayer = r.Int("nowMovePlayer", 0, n - 1);
  c.hasPlaySBAnima = r.Bool("hasPlaySBAnima");
  auto order = r.Ints("defaultSuitOrder", 4, 0, 3);
  c.trumpPlayerIndex = r.Int("trumpPlayerIndex", 0, n - 1);
  if (const json* swaps = r.Member("swapTimesDic")) {
    if (!swaps->is_object()) {
      r.Fail("swapTimesDic", "is not an object");
    } else {
      c.swapTimesDic.keys = r.Strings(*swaps, "keys");
      // A second reader for the nested object, with its own fault flag. It is used only while r is
      // still good, so an earlier message in why survives; its own fault is passed on through
      // r.Fail, which rejects the snapshot.
      Reader values(*swaps, why);
      if (r.ok()) c.swapTimesDic.values = values.Ints("values", -1, 0, 16);
      if (!values.ok()) r.Fail("swapTimesDic", "values are not exchange counts");
    }
  }
  c.nowFinishedAnimaCards = r.Int("nowFinishedAnimaCards", 0, n);
  c.hasBeenPlaySBrokeEmotion = r.Bool("hasBeenPlaySBrokeEmotion");
  c.firstAchieveGoalBid = r.Bool("firstAchieveGoalBid");
  c.cardIndex = r.Int("cardIndex", 0, 52);
  c.playerIndex = r.Int("playerIndex", 0, n - 1);
  c.isFirst = r.Bool("isFirst");
  c.isEndGiveCards = r.Bool("isEndGiveCards");
  c.isEndBid = r.Bool("isEndBid");
  c.turnIndex = r.Int("turnIndex", 0, 1000);
  c.playerCallBidNum = r.Ints("playerCallBidNum", n, -handSize, handSize);
  c.getCardTrick = r.Ints("getCardTrick", n, -handSize, handSize);
  c.playerIsPassBid = r.Bools("playerIsPassBid", n);
  c.playerTrumpSuit = r.Ints("playerTrumpSuit", n, 0, 3);
  c.playerSeatNumber = r.Ints("playerSeatNumber", n, 0, 3);
  c.hasBeenDropCard = r.Bools("hasBeenDropCard", n);
  auto dropped = r.Ints("dropCardThisTurn", 4, -1, 51);
  c.hasBeenCallBid = r.Bools("hasBeenCallBid", n);
  // In a three-player mode the first three hands need 16 entries and the fourth none; with four
  // players each needs 13. An empty slot counts as an entry of -1, so the length stays the same as
  // cards are played.
  for (int i = 0; i < 4; ++i) c.cardsInHandsPlayer[i] = r.Ints(kHandFields[i], i < n ? handSize : 0, -1, 51);
  for (int i = 0; i < 4; ++i) c.legalCardSuitsPlayer[i] = r.Bools(kLegalFields[i], i < n ? 4 : 0);
  for (int i = 0; i < 4; ++i) c.leaveCardSuitsPlayer[i] = r.Bools(kLeaveFields[i], i < n ? 4 : 0);
  for (int i = 0; i < 4; ++i) c.noLoseCardSuitsPlayer[i] = r.Bools(kNoLoseFields[i], i < n ? 4 : 0);
  c.dropCardCountList = r.Ints("dropCardCountList", -1, 0, 13);
  // Ints was told to accept any length, so the choice between none and exactly four is enforced
  // here.
  if (r.ok() && !c.dropCardCountList.empty() && c.dropCardCountList.size() != 4)
    r.Fail("dropCardCountList", "does not have 4 entries");
  // Without counts ReadPro ignores the suit states, so their length does not matter; with counts
  // each list needs four entries.
  for (int i = 0; i < 4; ++i) c.cardSuitsStatePlayer[i] = r.Bools(kStateFields[i], c.dropCardCountList.empty() ? -1 : 4);
  if (!r.ok()) return std::nullopt;

  std::copy(kitty.begin(), kitty.end(), c.leaveCardsIndexCardList.begin());
  std::copy(order.begin(), order.end(), c.defaultSuitOrder.begin());
  std::copy(dropped.begin(), dropped.end(), c.dropCardThisTurn.begin());
  // ReadPro uses the kitty only in the three-player modes, so the other modes get a fixed filler;
  // these zeros do not name a card.
  if (!three) c.leaveCardsIndexCardList = {0, 0, 0, 0};

  c.cardsInHandsEachPlayer.assign(c.cardsInHandsPlayer.begin(), c.cardsInHandsPlayer.begin() + n);
  c.legalCardSuitsEachPlayer.resize(n);
  c.leaveCardSuitsEachPlayer.resize(n);
  c.noLoseCardSuitsEachPlayer.resize(n);
  for (int i = 0; i < n; ++i) {
    c.legalCardSuitsEachPlayer[i] = ToArray(c.legalCardSuitsPlayer[i]);
    c.leaveCardSuitsEachPlayer[i] = ToArray(c.leaveCardSuitsPlayer[i]);
    c.noLoseCardSuitsEachPlayer[i] = ToArray(c.noLoseCardSuitsPlayer[i]);
  }
  return c;
}

}  // namespace Korvane::Quelt
