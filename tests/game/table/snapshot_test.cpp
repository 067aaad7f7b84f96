// Decision snapshots: the stored form of PlayerMove.json, the way back from it
// into the round (across a change of the suit order), and the reading of a
// stored snapshot before a resume may touch the game.
#include "game/core/CoreFixture.h"

#include <functional>

#include "engine/core/StoredJson.h"
#include "game/core/CancelManager.h"
#include "game/core/GameConst.h"
#include "game/core/GameLinks.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardController.h"

using namespace coretest;

namespace {

struct SnapshotTest : CoreTest {
  CardController* cards = CardController::GetInstance();
  AnimationManager* anim = AnimationManager::GetInstance();

  void SetUp() override {
    GameLinks::Set(static_cast<ICardController*>(cards));
    GameLinks::Set(static_cast<IAnimationManager*>(anim));
  }

  // The round's deck order for the running trump, as the deal leaves it.
  void Renumber() { cards->ReSetInitCards(); }

  // A Normal round: hearts trump declared by player 1, two cards of the second trick played.
  void NormalMidTrick() {
    Seat(GameMode::Normal);
    SetTrump(CardSuit::Heart, 1);
    Renumber();
    GiveHand(0, "h14 s10 d3");
    GiveHand(1, "h2 c7");
    GiveHand(2, "s2 d9");
    GiveHand(3, "c3 d14");
    Trick(2, "s13 s14");
    GC().trumpBroken = true;
    GC().turnsCount = 1;
    Player(1)->getCardTrick = 1;
    Player(1)->bidNumber = 6;
    Player(1)->hasBeenCallBid = true;
    Player(3)->dropCardThisTurn = GC().cardsInDropPool[1];
    Player(3)->hasBeenDropCard = true;
    Player(2)->leaveCardSuits = {true, false, true, true};
    GameConst::dropCardCountList = {3, 2, 0, 1};
    anim->nowFinishedAnimaCards = 2;
  }

  // A Gommeli round at the human's first bid: the deal done, the kitty on the table.
  void GommeliFirstBid() {
    Seat(GameMode::Gommeli);
    GameController::defaultSuitOrder = GameDefine::spadeTrumpDefaultSuitOrder;
    Renumber();
    GiveHand(0, "s14 h9");
    GiveHand(1, "c12");
    GiveHand(2, "d2");
    cards->leaveCards = {Cards("s2")[0], Cards("h14")[0], Cards("c2")[0], Cards("d14")[0]};
    Player(1)->bidNumber = 9;
    Player(1)->hasBeenCallBid = true;
    anim->playerIndex = 0;
    anim->turnIndex = 1;
    GameConst::InitCardSuitInfo();
  }

  CancelInit Take(CancelType type) {
    CancelInit c;
    c.cancelType = type;
    c.SetPro();
    return c;
  }

  std::string Written(const CancelInit& c) {
    auto* m = CancelManager::GetInstance();
    m->Clear();
    m->AddItem(c, false);
    return m->ToJson();
  }
};

// What each hand, the trick and the kitty hold, by card name.
struct Table {
  std::vector<std::string> hands;
  std::string trick, best, kitty;
  bool operator==(const Table&) const = default;
};

std::string Slots(const PlayerInfo* p) {
  std::string out;
  for (CardInstance* c : p->cardsInHand) {
    if (!out.empty()) out += ' ';
    out += c ? c->name() : "-";
  }
  return out;
}

Table Now() {
  Table t;
  for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos)
    if (p) t.hands.push_back(Slots(p));
  t.trick = Names(GC().cardsInDropPool);
  t.best = GC().maxCardNow ? GC().maxCardNow->name() : "";
  std::vector<CardInstance*> kitty(CardController::GetInstance()->leaveCards.begin(),
                                   CardController::GetInstance()->leaveCards.end());
  t.kitty = Names(kitty);
  return t;
}

}  // namespace

// A card to play in a four-player round: every member in file order, the
// trick with its players, -1 after the last card played and in the empty slots.
TEST_F(SnapshotTest, GoldenFourPlayerDropCard) {
  NormalMidTrick();
  EXPECT_EQ(Written(Take(CancelType::DropCard)),
      R"({"cancelList":[{"cancelType":4,"leaveCardsIndexCardList":[0,0,0,0],"firstMovePlayerIndex":2,)"
      R"("trumpBroken":true,"cardSuitThisTurn":1,"cardsInDropPoolIndexInCardsList":[14,13,-1,-1],)"
      R"("cardsInDropPoolPlayerIndex":[2,3,-1,-1],"turnsCount":1,"maxCardNowIndexInCardsList":13,"nowMovePlayer":0,)"
      R"("hasPlaySBAnima":false,"defaultSuitOrder":[1,0,2,3],"trumpPlayerIndex":1,"swapTimesDic":{"keys":[],)"
      R"("values":[]},"nowFinishedAnimaCards":2,"hasBeenPlaySBrokeEmotion":false,"firstAchieveGoalBid":true,)"
      R"("cardIndex":0,"playerIndex":0,"isFirst":false,"isEndGiveCards":false,"isEndBid":false,"turnIndex":0,)"
      R"("playerCallBidNum":[0,6,0,0],"getCardTrick":[0,1,0,0],"playerIsPassBid":[false,false,false,false],)"
      R"("playerTrumpSuit":[0,1,0,0],"playerSeatNumber":[0,1,2,3],"hasBeenDropCard":[false,false,false,true],)"
      R"("dropCardThisTurn":[-1,-1,-1,13],"hasBeenCallBid":[false,true,false,false],"cardsInHandsPlayer1":[0,17,37,)"
      R"(-1,-1,-1,-1,-1,-1,-1,-1,-1,-1],"cardsInHandsPlayer2":[12,46,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1],)"
      R"("cardsInHandsPlayer3":[25,31,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1],"cardsInHandsPlayer4":[50,26,-1,-1,-1,-1,-1,)"
      R"(-1,-1,-1,-1,-1,-1],"legalCardSuitsPlayer1":[true,true,true,true],"legalCardSuitsPlayer2":[true,true,true,)"
      R"(true],"legalCardSuitsPlayer3":[true,true,true,true],"legalCardSuitsPlayer4":[true,true,true,true],)"
      R"("leaveCardSuitsPlayer1":[true,true,true,true],"leaveCardSuitsPlayer2":[true,true,true,true],)"
      R"("leaveCardSuitsPlayer3":[true,false,true,true],"leaveCardSuitsPlayer4":[true,true,true,true],)"
      R"("noLoseCardSuitsPlayer1":[true,true,true,true],"noLoseCardSuitsPlayer2":[true,true,true,true],)"
      R"("noLoseCardSuitsPlayer3":[true,true,true,true],"noLoseCardSuitsPlayer4":[true,true,true,true],)"
      R"("dropCardCountList":[3,2,0,1],"cardSuitsStatePlayer1":[true,true,true,true],"cardSuitsStatePlayer2":[true,)"
      R"(true,true,true],"cardSuitsStatePlayer3":[true,true,true,true],"cardSuitsStatePlayer4":[true,true,true,)"
      R"(true]}]})");
}

// A bid in a three-player round: the kitty, three entries per player, four in
// dropCardThisTurn and the suit states, the fourth hand and its flags empty.
TEST_F(SnapshotTest, GoldenThreePlayerBid) {
  GommeliFirstBid();
  EXPECT_EQ(Written(Take(CancelType::CallBid)),
      R"({"cancelList":[{"cancelType":0,"leaveCardsIndexCardList":[12,13,38,39],"firstMovePlayerIndex":0,)"
      R"("trumpBroken":false,"cardSuitThisTurn":0,"cardsInDropPoolIndexInCardsList":[-1,-1,-1],)"
      R"("cardsInDropPoolPlayerIndex":[-1,-1,-1],"turnsCount":0,"maxCardNowIndexInCardsList":-1,"nowMovePlayer":0,)"
      R"("hasPlaySBAnima":false,"defaultSuitOrder":[0,1,3,2],"trumpPlayerIndex":0,"swapTimesDic":{"keys":[],)"
      R"("values":[]},"nowFinishedAnimaCards":0,"hasBeenPlaySBrokeEmotion":false,"firstAchieveGoalBid":true,)"
      R"("cardIndex":0,"playerIndex":0,"isFirst":false,"isEndGiveCards":false,"isEndBid":false,"turnIndex":1,)"
      R"("playerCallBidNum":[0,9,0],"getCardTrick":[0,0,0],"playerIsPassBid":[false,false,false],)"
      R"("playerTrumpSuit":[0,0,0],"playerSeatNumber":[0,1,3],"hasBeenDropCard":[false,false,false],)"
      R"("dropCardThisTurn":[-1,-1,-1,-1],"hasBeenCallBid":[false,true,false],"cardsInHandsPlayer1":[0,18,-1,-1,-1,)"
      R"(-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1],"cardsInHandsPlayer2":[28,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1],)"
      R"("cardsInHandsPlayer3":[51,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1],"cardsInHandsPlayer4":[],)"
      R"("legalCardSuitsPlayer1":[true,true,true,true],"legalCardSuitsPlayer2":[true,true,true,true],)"
      R"("legalCardSuitsPlayer3":[true,true,true,true],"legalCardSuitsPlayer4":[],"leaveCardSuitsPlayer1":[true,true,)"
      R"(true,true],"leaveCardSuitsPlayer2":[true,true,true,true],"leaveCardSuitsPlayer3":[true,true,true,true],)"
      R"("leaveCardSuitsPlayer4":[],"noLoseCardSuitsPlayer1":[true,true,true,true],"noLoseCardSuitsPlayer2":[true,)"
      R"(true,true,true],"noLoseCardSuitsPlayer3":[true,true,true,true],"noLoseCardSuitsPlayer4":[],)"
      R"("dropCardCountList":[0,0,0,0],"cardSuitsStatePlayer1":[true,true,true,true],"cardSuitsStatePlayer2":[true,)"
      R"(true,true,true],"cardSuitsStatePlayer3":[true,true,true,true],"cardSuitsStatePlayer4":[true,true,true,)"
      R"(true]}]})");
}

// Taken, written, read back after the deck was renumbered for another suit
// order and the hands emptied: the same cards in the same slots, the same
// trick, best card and kitty, and the deck renumbered for the stored order.
TEST_F(SnapshotTest, RoundTripAcrossASuitOrderChange) {
  struct Case {
    const char* name;
    void (SnapshotTest::*setUp)();
    CancelType type;
  };
  for (const Case& c : {Case{"Normal, a card to play", &SnapshotTest::NormalMidTrick, CancelType::DropCard},
                        Case{"Gommeli, a bid", &SnapshotTest::GommeliFirstBid, CancelType::CallBid}}) {
    SCOPED_TRACE(c.name);
    (this->*c.setUp)();
    const Table before = Now();
    const auto storedOrder = GameController::defaultSuitOrder;
    const std::string text = Written(Take(c.type));

    // A fresh start: the players reset, the deck in another order, no trick, no kitty.
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) p->PlayerInfoSmallInit();
    GC().GameControllerSmallInit();
    GC().maxCardNow = nullptr;
    cards->leaveCards = {};
    GameController::defaultSuitOrder = GameDefine::clubTrumpDefaultSuitOrder;
    Renumber();
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) std::fill(p->cardsInHand.begin(), p->cardsInHand.end(), nullptr);

    std::string why;
    auto json = engine::StoredJson::parse(text, &why);
    ASSERT_TRUE(json) << why;
    auto read = CancelInit::FromJson((*json)["cancelList"][0], &why);
    ASSERT_TRUE(read) << why;
    read->ReadPro();
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(GameController::defaultSuitOrder, storedOrder);
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos)
      for (size_t slot = 0; slot < p->cardsInHand.size(); ++slot)
        if (CardInstance* card = p->cardsInHand[slot]) {
          EXPECT_EQ(card->owner, p);
          EXPECT_EQ(card->indexInHand, static_cast<int>(slot));
          EXPECT_EQ(card->indexInCardsList, CancelInit::DeckIndexOf(card)) << card->name();
        }
  }
}

// A stored snapshot is read member by member for the running mode: one of
// another type, size or range is refused whole, naming the member; the
// unchanged one is taken. Whether what it holds is a round the game can go on
// with is SnapshotRule's (the mutation test of the app suite).
TEST_F(SnapshotTest, AStoredSnapshotIsCheckedBeforeItIsUsed) {
  GommeliFirstBid();
  const nlohmann::json good = nlohmann::json::parse(Take(CancelType::CallBid).ToJson().dump());
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> damage;
    const char* member;  // named in the reason; null: taken
    GameMode mode = GameMode::Gommeli;
  };
  const std::vector<Case> cases = {
      {"as written", [](nlohmann::json&) {}, nullptr},
      {"a deck index beyond the deck", [](nlohmann::json& j) { j["cardsInHandsPlayer2"][3] = 52; }, "cardsInHandsPlayer2"},
      {"a suit beyond the four", [](nlohmann::json& j) { j["defaultSuitOrder"][2] = 4; }, "defaultSuitOrder"},
      {"a four-player array", [](nlohmann::json& j) { j["playerCallBidNum"] = {0, 9, 0, 0}; }, "playerCallBidNum"},
      {"a hand of 13", [](nlohmann::json& j) {
         auto& hand = j["cardsInHandsPlayer1"];
         hand.erase(hand.begin() + 13, hand.end());
       }, "cardsInHandsPlayer1"},
      {"a player beyond the table", [](nlohmann::json& j) { j["nowMovePlayer"] = 3; }, "nowMovePlayer"},
      {"a number in place of a flag", [](nlohmann::json& j) { j["isEndBid"] = 0; }, "isEndBid"},
      {"a kind that does not exist", [](nlohmann::json& j) { j["cancelType"] = 5; }, "cancelType"},
      {"a member missing", [](nlohmann::json& j) { j.erase("turnIndex"); }, "turnIndex"},
      {"a three-player round under Normal", [](nlohmann::json&) {}, "cardsInDropPoolIndexInCardsList", GameMode::Normal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameConstThisGame::gameMode = c.mode;
    nlohmann::json j = good;
    c.damage(j);
    std::string why;
    auto read = CancelInit::FromJson(j, &why);
    if (!c.member) {
      EXPECT_TRUE(read) << why;
      continue;
    }
    EXPECT_FALSE(read);
    EXPECT_NE(why.find(c.member), std::string::npos) << why;
  }
}
