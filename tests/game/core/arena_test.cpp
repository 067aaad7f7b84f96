// The headless arena: whole rounds of every mode through the real game flow,
// dispatcher and computer-turn routine on a stepped clock, with every seat
// (the human's included) choosing at random among its legal cards. Every play
// is checked against the rules written out again here, independently of the
// game's code; every trick's winner too; and every round must end with all
// cards played once and the tricks adding up to the hand size.
#include "CoreFixture.h"

#include <set>

#include "engine/core/Log.h"
#include "framework/tool/DelayManager.h"
#include "game/core/CardPlay.h"
#include "game/core/GameCardInfo.h"
#include "game/core/GameConst.h"
#include "game/core/GameFSM.h"
#include "game/core/GameLinks.h"

using namespace coretest;

namespace {

// Every iteration of the round loop plays one round to its end, an abandoned one being followed by
// a fresh deal in the same iteration, so this is also the number of completed rounds per mode.
constexpr int kRoundsPerMode = 1000;

// (class, number): trump above the led suit above the rest.
int Rank(const CardInstance* c, CardSuit led, CardSuit trump) {
  // Trump is tested first, so when trump itself is led its cards still count as class 2. With
  // hearts led and spades trump, s2 ranks 202, h14 ranks 114 and d14 ranks 14.
  const int cls = c->cardSuit == trump ? 2 : c->cardSuit == led ? 1 : 0;
  return cls * 100 + c->number;
}

// The referee's own record of one round. Both kinds of seat report their cards to OnPlay, Land
// asks for the expected winner, the table animation empties the trick and sets roundOver, and the
// test reads the totals. Nothing here may be taken from the game's own verdicts, or the comparison
// would prove nothing.
struct Arena {
  GameMode mode = GameMode::Normal;
  CardSuit trump = CardSuit::Spade;
  bool trumpPlayed = false;
  std::vector<std::pair<int, CardInstance*>> trick;  // (player, card) as played
  std::set<const CardInstance*> played;
  // Four entries in every mode; with three players the last one stays 0.
  std::vector<int> tricksWon = std::vector<int>(4, 0);
  int plays = 0;
  int handSize = 13;
  bool roundOver = false;
  // Not reset by BeginRound: it counts over all modes, abandoned rounds included.
  long long checkedPlays = 0;

  static int Count() { return GC().PlayerCount(); }

  void BeginRound() {
    mode = GameConstThisGame::gameMode;
    // Three hands of 16 use 48 cards, four hands of 13 use all 52.
    handSize = IsThreePlayerMode(mode) ? 16 : 13;
    trumpPlayed = false;
    trick.clear();
    played.clear();
    tricksWon.assign(4, 0);
    plays = 0;
    roundOver = false;
  }

  // Works from the hand and the trick as they are before the card is played. A leader may not open
  // with trump until one has been played, unless the mode is Part or he holds nothing else. A
  // follower must follow suit, failing that must trump, and only with neither may he play
  // anything.
  std::set<CardInstance*> Legal(const PlayerInfo* p) const {
    std::vector<CardInstance*> hand;
    for (CardInstance* c : p->cardsInHand)
      if (c) hand.push_back(c);
    auto of = [&](auto pred) {
      std::set<CardInstance*> s;
      for (CardInstance* c : hand)
        if (pred(c)) s.insert(c);
      return s;
    };
    auto all = of([](CardInstance*) { return true; });
    if (trick.empty()) {
      auto others = of([&](CardInstance* c) { return c->cardSuit != trump; });
      if (mode != GameMode::Part && !trumpPlayed && !others.empty()) return others;
      return all;
    }
    const CardSuit led = trick.front().second->cardSuit;
    int best = 0;
    for (auto& [who, c] : trick) best = std::max(best, Rank(c, led, trump));
    // The duty to beat the best card applies within the suit that must be played. After h9, a hand
    // with h5 and h11 may play only h11. If s4 has already trumped the h9, best is 204, no heart
    // can beat it, and both hearts are legal; a hand without hearts holding s3 and s6 must play
    // s6.
    auto forced = [&](CardSuit s) {
      auto candidates = of([&](CardInstance* c) { return c->cardSuit == s; });
      auto beating = of([&](CardInstance* c) { return c->cardSuit == s && Rank(c, led, trump) > best; });
      return beating.empty() ? candidates : beating;
    };
    if (!of([&](CardInstance* c) { return c->cardSuit == led; }).empty()) return forced(led);
    if (!of([&](CardInstance* c) { return c->cardSuit == trump; }).empty()) return forced(trump);
    return all;
  }

  // Every card goes through here before the game applies it.
  void OnPlay(const PlayerInfo* p, CardInstance* card) {
    ++checkedPlays;
    // This assertion leaves only OnPlay, not its caller; it keeps the lines below from
    // dereferencing a null card.
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(p->playerID, GC().nowMovePlayerIndex) << "out of turn";
    EXPECT_TRUE(std::find(p->cardsInHand.begin(), p->cardsInHand.end(), card) != p->cardsInHand.end())
        << card->name() << " is not in the hand of player " << p->playerID;
    EXPECT_TRUE(played.insert(card).second) << card->name() << " played twice";
    // Must come before the card joins the trick and before trumpPlayed changes; otherwise the card
    // would be judged against itself.
    const auto legal = Legal(p);
    // Compared as sets, so the order of the game's list doesn't matter. The list must have been
    // filled for this very turn.
    const std::set<CardInstance*> offered(p->legalCards.begin(), p->legalCards.end());
    EXPECT_EQ(offered, legal) << "legal cards of player " << p->playerID << " in " << static_cast<int>(mode);
    EXPECT_TRUE(legal.count(card)) << card->name();
    trick.emplace_back(p->playerID, card);
    if (card->cardSuit == trump) trumpPlayed = true;
    ++plays;
  }

  // Needs a non-empty trick. Off-suit cards can tie with each other, but never with the led card,
  // which is at least class 1, so the strict comparison is enough.
  int ExpectedWinner() const {
    const CardSuit led = trick.front().second->cardSuit;
    auto best = trick.front();
    for (auto& t : trick)
      if (Rank(t.second, led, trump) > Rank(best.second, led, trump)) best = t;
    return best.first;
  }

};

// Lets the free functions and the delayed callbacks reach the fixture's arena; set in the
// fixture's constructor and cleared in its destructor.
Arena* gArena = nullptr;

void Land(CardInstance* card);

// The card lands in a later callback, not within the play, so the flow has to wait for it as it
// would for an animation.
void Fly(CardInstance* card) {
  DelayManager::DelayCallBack(0.2f, [card] { Land(card); });
}

// The table's landing: a full trick is judged and its winner leads next.
void Land(CardInstance* card) {
  auto& gc = GC();
  auto& arena = *gArena;
  if (static_cast<int>(gc.cardsInDropPool.size()) == Arena::Count()) {
    // Taken from the arena's own trick before the game judges, so the two results are reached
    // separately.
    const int expected = arena.ExpectedWinner();
    PlayerInfo* winner = gc.JudgeCardTrick();
    ASSERT_NE(winner, nullptr);
    EXPECT_EQ(winner->playerID, expected) << "trick " << Names(gc.cardsInDropPool);
    arena.tricksWon[winner->playerID] += 1;
    gc.firstMovePlayerIndex = winner->playerID;
  }
  if (card->cardSuit == gc.trumpSuit()) gc.trumpBroken = true;
  if (card->owner && card->owner->playerID == 0) {
    GameFSM::instance->isAiTurn = true;
    GameFSM::instance->isPlayerTurn = false;
  }
  gc.isAIOverDrop = true;
}

struct ArenaAI : ISimpleAI {
  PlayerInfo* p = nullptr;
  std::pair<int, CardInstance*> DropCardAI() override {
    GameCardInfo::UpdateTopCardDic();
    // Refills the legal cards for the current trick; both the draw below and the check in OnPlay
    // read this list.
    p->SetLegalCardSuit(GC().cardSuitThisTurn);
    if (p->legalCards.empty()) return {0, nullptr};
    CardInstance* c = p->legalCards[engine::Engine::current().random().range(0, static_cast<int>(p->legalCards.size()))];
    return {GC().GetSuitOrderIndex(c->cardSuit), c};
  }
  void DropSelectCard(CardInstance* card) override {
    // The check comes before the removal, because it looks for the card in the hand and works out
    // the legal cards from it.
    gArena->OnPlay(p, card);
    CardPlay::TakeFromHand(*p, card);
    Fly(card);
  }
};

// The human's side of the table: his turn is answered with a random legal card.
struct ArenaTable : IGameModule {
  void SetRightCards() override {
    PlayerInfo* p = Player(0);
    if (GC().cardsInDropPool.empty())
      GC().RightCardSuit(p);
    else
      GC().RightCardSuit(p, GC().cardSuitThisTurn);
  }
  void DropCardTip() override {
    DelayManager::DelayCallBack(0.1f, [this] {
      auto& gc = GC();
      // Read when the delay has run out, so the answer is for the seat whose turn it is then.
      const int now = gc.nowMovePlayerIndex;
      // With this declarer, seat 0's card has to come by another path; if none played it, the wait
      // for the round's end would fail.
      if (GameConstThisGame::gameMode == GameMode::Part && gc.trumpPlayerIndex == 2 && now == 0) return;
      PlayerInfo* p = Player(now);
      ASSERT_FALSE(p->legalCards.empty());
      CardInstance* card = p->legalCards[engine::Engine::current().random().range(0, static_cast<int>(p->legalCards.size()))];
      if (now == 0)
        DropCard(card);
      else
        gc.AIPlayerMoveInterast(card);
    });
  }
  void DropCard(CardInstance* card) override {
    auto& gc = GC();
    PlayerInfo* p = Player(0);
    gArena->OnPlay(p, card);
    CardPlay::TakeFromHand(*p, card);
    Fly(card);
    if (card->cardSuit == gc.trumpSuit()) gc.trumpBroken = true;
    // Advanced only after OnPlay, which expects the turn still to be on the player of the card.
    gc.nowMovePlayerIndex = (gc.nowMovePlayerIndex + 1) % gc.PlayerCount();
  }
};

// Deals, names a random declarer and trump, and collects the tricks.
struct ArenaTableAnimation : IAnimationManager, ICardController {
  void GiveCardsEachPlayer() override {
    gArena->BeginRound();
    int place = 0;
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) {
      // Each hand takes the next unbroken block of the shuffled list: with 13 cards, player 0 gets
      // places 0 to 12 and player 1 gets 13 to 25.
      for (size_t k = 0; k < p->cardsInHand.size(); ++k) {
        CardInstance* c = CardList::newCardList[place++];
        p->cardsInHand[k] = c;
        c->owner = p;
        c->indexInHand = static_cast<int>(k);
      }
      p->InitHandCardInfo();
    }
    // In three-player modes the four cards left over lose the owner they may have had in the round
    // before.
    for (; place < 52; ++place) CardList::newCardList[place]->owner = nullptr;
  }
  void TryShowGameBeginAnimation() override {
    GC().SetRoundEndState();
    DelayManager::DelayCallBack(0.1f, [] {
      auto& gc = GC();
      auto& random = engine::Engine::current().random();
      const int n = gc.PlayerCount();
      gc.trumpPlayerIndex = random.range(0, n);
      const CardSuit trump = GameConstThisGame::gameMode == GameMode::Spades ? CardSuit::Spade
                                                                            : static_cast<CardSuit>(random.range(0, 4));
      Player(gc.trumpPlayerIndex)->trumpSuit = trump;
      gArena->trump = trump;
      GameController::defaultSuitOrder = GameDefine::GetDefaultSuitOrder(trump);
      for (CardInstance* c : CardList::InitialCardList) {
        // Orders the deck by suit and then from high to low: in the second suit (position 1) the
        // 14 gets 13 and the 2 gets 25.
        c->indexInCardsList = 13 * GameController::PositionInSuitOrder(c->cardSuit) + (14 - c->number);
        c->InitCardValue();
      }
      // In Spades the leader already set by the game is kept; in the other modes the declarer
      // leads.
      if (GameConstThisGame::gameMode != GameMode::Spades) gc.firstMovePlayerIndex = gc.trumpPlayerIndex;
      gc.nowMovePlayerIndex = gc.firstMovePlayerIndex;
      auto* fsm = GameFSM::instance;
      fsm->hasBeenChooseBid = true;
      fsm->isPlayerTurn = gc.nowMovePlayerIndex == 0;
      fsm->isAiTurn = !fsm->isPlayerTurn;
    });
  }
  void GetCardTrickAnimation() override {
    auto& gc = GC();
    // A call during an unfinished trick changes nothing. The pool and the arena's trick are
    // emptied together, so both take the next card as a lead.
    if (static_cast<int>(gc.cardsInDropPool.size()) != gc.PlayerCount()) return;
    gc.cardsInDropPool.clear();
    gArena->trick.clear();
    DelayManager::DelayCallBack(0.1f, [] {
      if (GC().turnsCount >= gArena->handSize) gArena->roundOver = true;
    });
  }
};

struct Experience : IPlayerAchievement {
  int won = 0;
  int GetAllRoundWon() const override { return won; }
  int GetAllGameCount() const override { return 30; }
};

engine::EngineConfig ArenaClock() {
  engine::EngineConfig c;
  c.fixedStep = 0.25f;  // every wait of the flow still takes at least one frame
  return c;
}

}  // namespace

struct ArenaTest : CoreTest {
  Arena arena;
  ArenaTable table;
  ArenaTableAnimation tableAnimation;
  Experience experience;
  // Owns the computers behind the raw pointers the factory hands out. It is never emptied during
  // the test, so a pointer from an earlier seating stays valid.
  std::vector<std::unique_ptr<ArenaAI>> ais;
  GameFSM* fsm = nullptr;

  ArenaTest() : CoreTest(ArenaClock()) {
    gArena = &arena;
    GameLinks::Set(static_cast<IGameModule*>(&table));
    // One object serves two interfaces, so it is registered once under each.
    GameLinks::Set(static_cast<IAnimationManager*>(&tableAnimation));
    GameLinks::Set(static_cast<ICardController*>(&tableAnimation));
    GameLinks::Set(&experience);
    GameLinks::SetSimpleAIFactory([this](engine::Object*, PlayerInfo& p) {
      ais.push_back(std::make_unique<ArenaAI>());
      ais.back()->p = &p;
      return ais.back().get();
    });
    engine::Log::setConsole(false);  // a state line per move, millions of them
    SceneEffects();
    fsm = engine.createObject("GameFSM")->addComponent<GameFSM>();
    engine.step();
  }
  ~ArenaTest() override {
    engine::Log::setConsole(true);
    gArena = nullptr;
  }

  // The limit turns a stuck flow into a failed assertion instead of an endless loop.
  bool StepUntil(const std::function<bool()>& pred) { return engine.stepUntil(pred, 4000); }

  // Must run before the next deal, which resets the arena. A four-player round gives 13 tricks and
  // 52 plays, a three-player one 16 and 48.
  void CheckRoundTotals() {
    const int n = GC().PlayerCount();
    int sum = 0;
    for (int i = 0; i < n; ++i) {
      sum += Player(i)->getCardTrick;
      EXPECT_EQ(Player(i)->getCardTrick, arena.tricksWon[i]);
      EXPECT_EQ(Player(i)->CardCountInHand(), 0);
      EXPECT_TRUE(Player(i)->handCardInfoDic.empty());
    }
    EXPECT_EQ(sum, arena.handSize);
    EXPECT_EQ(GC().turnsCount, arena.handSize);
    EXPECT_EQ(arena.plays, n * arena.handSize);
    EXPECT_EQ(static_cast<int>(arena.played.size()), n * arena.handSize);
    EXPECT_EQ(fsm->stateName, "checkMaxCard") << "after the last trick the flow waits for the round end";
  }
};

TEST_F(ArenaTest, ThousandsOfRandomRoundsKeepEveryRule) {
  const GameMode modes[] = {GameMode::Normal, GameMode::Spades, GameMode::Part, GameMode::Gommeli, GameMode::Fixed};
  auto& random = engine.random();
  bool first = true;
  for (GameMode mode : modes) {
    // Reseeding per mode makes its draws independent of how many the earlier modes used.
    random.setSeed(1000 + static_cast<uint32_t>(mode));
    // A new game in this mode, as the set-up dialog starts one.
    GameConst::gameMode = mode;
    GameConstThisGame::SetRuleThisGame();
    GC().RestartGameStopAllCorAndAnim();
    GC().roundEnd(true);
    if (first) fsm->isGame = true;
    else fsm->gameModeHasChange = true;
    first = false;
    int abandoned = 0;
    for (int round = 0; round < kRoundsPerMode; ++round) {
      ASSERT_TRUE(StepUntil([&] { return fsm->stateName == "chooseBid"; })) << "round " << round;
      ASSERT_EQ(GameConstThisGame::gameMode, mode);
      // Now and then a restart in the middle of a round: nothing of it may leak into the next one.
      if (round % 97 == 50) {
        // Reached in rounds 50, 147 and so on up to 923, ten times per mode. The upper bound is
        // exclusive, so with 52 cards the restart is due after 1 to 51 plays, never after a full
        // round.
        const int after = random.range(1, arena.handSize * GC().PlayerCount());
        ASSERT_TRUE(StepUntil([&] { return arena.plays >= after; }));
        GC().RestartGameStopAllCorAndAnim();
        GC().roundEnd(true);
        fsm->gameModeHasChange = true;
        ++abandoned;
        // The play count returns to 0 only with the new deal, so the state name alone can't pass
        // off the abandoned round as the next one.
        ASSERT_TRUE(StepUntil([&] { return fsm->stateName == "chooseBid" && arena.plays == 0; }));
      }
      ASSERT_TRUE(StepUntil([&] { return arena.roundOver; })) << static_cast<int>(mode) << " round " << round
                                                              << " stuck in " << fsm->stateName;
      CheckRoundTotals();
      // Failures inside the helpers and callbacks don't end this function; stopping here keeps one
      // broken round from flooding the log.
      if (HasFailure()) return;
      // The round end, the score sheet, and the next deal.
      fsm->isGame = false;
      fsm->endTurn = true;
      ASSERT_TRUE(StepUntil([&] { return fsm->stateName == "finishGame"; }));
      if (round % 5 == 4) GC().roundEnd(true);
      // Wins and last points vary between rounds, so the following deals start from different
      // standings.
      experience.won = random.range(0, 12);
      GC().bTeamLastPoints = random.range(-20, 40);
      GC().cTeamLastPoints = random.range(-20, 40);
      fsm->endTurn = false;
      fsm->isGame = true;
    }
    EXPECT_GT(abandoned, 5);
  }
  // 48 is the smallest number of plays in a full round; four-player rounds and the abandoned ones
  // push the total above it.
  EXPECT_GT(arena.checkedPlays, 5 * kRoundsPerMode * 48);
}
