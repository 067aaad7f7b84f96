// The resume of an interrupted round through the real game: stored snapshots
// planted beside a raised resume flag, the game started on them, and where it
// goes on; snapshot files that cannot be resumed deal a fresh round; the
// snapshots a Spades round writes; a round resumed mid-trick looked at beside
// the same moment before the game was closed; a 3-5-8 shut-out of the first
// mover counted in the statistics.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidget.h"
#include "game/bidding/BidTurns.h"
#include "game/core/AutoPlay.h"
#include "game/core/CancelManager.h"
#include "game/core/CardList.h"
#include "game/core/GameConst.h"
#include "game/core/GameConstThisGame.h"
#include "game/core/GameController.h"
#include "game/core/GameData.h"
#include "game/core/GameFSM.h"
#include "game/core/GameLinks.h"
#include "game/core/PlayerController.h"
#include "game/core/PlayerInfo.h"
#include "game/profile/PlayerAchievement.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardController.h"
#include "game/table/CardPosManager.h"
#include "game/table/CardView.h"
#include "game/table/GameModule.h"
#include "run_support.h"

namespace fs = std::filesystem;
using namespace Korvane::Quelt;

namespace {

char Letter(GameMode mode) { return "NSPGF"[static_cast<int>(mode)]; }

GameController& GC() { return *GameController::GetInstance(); }
PlayerInfo* Player(int i) { return PlayerController::GetInstance()->playerInfos[i]; }
CardInstance* Card(const std::string& name) { return CardList::GetCardByName(name); }

// ---------------------------------------------------------------------------
// Snapshot files made as the game makes them

// A round of the mode dealt in the deck's label order (four players: player 0
// the spades, 1 the hearts, 2 the clubs, 3 the diamonds; three players: 0 the
// spades and h14..h12, 1 h11..h2 and c14..c9, 2 c8..c2 and d14..d6, the kitty
// d5..d2), brought to a moment by `play`, then one snapshot per kind as the
// decisions push them (a bid-phase kind empties the stack first).
struct Step {
  CancelType kind;
  std::function<void()> play;
};

std::string Snapshots(const fs::path& scratch, GameMode mode, const std::vector<Step>& steps) {
  engine::EngineConfig config;
  config.dataDir = scratch;
  engine::Engine eng(config);
  GameLinks::Set(static_cast<ICardController*>(CardController::GetInstance()));
  GameLinks::Set(static_cast<IAnimationManager*>(AnimationManager::GetInstance()));
  GameConstThisGame::gameMode = mode;
  PlayerController::GetInstance()->CreatePlayers();
  CardList::SetInitialCardList();
  for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos)
    if (p) p->PlayerInfoSmallInit();
  GC().GameControllerSmallInit();
  GameConst::InitCardSuitInfo();
  AnimationManager::GetInstance()->nowFinishedAnimaCards = 0;
  CardList::newCardList = CardList::InitialCardList;
  CardController::GetInstance()->GiveCardsEachPlayer();
  auto* m = CancelManager::GetInstance();
  m->Clear();
  for (const Step& s : steps) {
    if (s.play) s.play();
    CancelInit c;
    c.cancelType = s.kind;
    c.SetPro();
    if (s.kind != CancelType::DropCard) m->Clear();
    m->AddItem(c, false);
  }
  return m->ToJson();
}

// The declarer's trump fixed and the hands renumbered for it.
void Trump(int declarer, CardSuit suit) {
  GC().trumpPlayerIndex = declarer;
  Player(declarer)->trumpSuit = suit;
  GameController::defaultSuitOrder = GameDefine::GetDefaultSuitOrder(suit);
  for (CardInstance* c : CardList::InitialCardList) {
    c->indexInCardsList = CardController::CardKeyIndex(*c);
    c->InitCardValue();
  }
  CardController::GetInstance()->GiveCardsOrderInHandRight();
}

// The bidding over: `declarer` bid `bid`, everyone else passed.
void Declare(int declarer, int bid) {
  for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) {
    p->hasBeenCallBid = true;
    p->isPassBid = p->playerID != declarer;
  }
  Player(declarer)->bidNumber = bid;
  GC().firstMovePlayerIndex = declarer;
  AnimationManager::GetInstance()->isEndBid = true;
  AnimationManager::GetInstance()->turnIndex = GC().PlayerCount();
}

// `player` plays `card` into the trick; it lands at once.
void Play(int player, const std::string& card) {
  CardInstance* c = Card(card);
  PlayerInfo* p = Player(player);
  if (GC().cardsInDropPool.empty()) {
    GC().firstMovePlayerIndex = player;
    GC().cardSuitThisTurn = GC().GetSuitOrderIndex(c->cardSuit);
  }
  p->cardsInHand[c->indexInHand] = nullptr;
  c->owner = p;
  GC().cardsInDropPool.push_back(c);
  p->dropCardThisTurn = c;
  p->hasBeenDropCard = true;
  GC().SetMaxCardNow();
  GC().nowMovePlayerIndex = (player + 1) % GC().PlayerCount();
  GameConst::dropCardCountList[ToInt(c->cardSuit)] += 1;
  AnimationManager::GetInstance()->nowFinishedAnimaCards += 1;
}

// ---------------------------------------------------------------------------
// The game on planted files

struct ResumeTest : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("quelt_resume_" + std::to_string(::getpid()));
  fs::path data = dir / "data";
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<engine::Log::Capture> log;

  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(data);
    engine::Log::setConsole(false);
  }
  void TearDown() override {
    eng.reset();
    log.reset();
    engine::Log::setConsole(true);
    if (!HasFailure()) fs::remove_all(dir);
  }

  // A returning player who declined the guided game, in the middle of a match
  // of the mode, with the resume flag raised over `playerMove` (nothing: no file).
  void Plant(GameMode mode, const std::optional<std::string>& playerMove) {
    std::ofstream(data / "prefs.json")
        << R"({"IsNewPlayer_Quelt":1,"guideStepIndex_Key_0":1,"playGuide_Key_0":1,"LastLoginTime_Quelt":"01/01/2026",)"
           R"("IsThisTurnOver_Key_0":0,"IsThisRoundOver_Key_0":0})";
    WriteGameSetting(data, Letter(mode), false);
    if (playerMove) std::ofstream(data / "PlayerMove.json", std::ios::binary) << *playerMove;
  }
  std::string Made(GameMode mode, const std::vector<Step>& steps) { return Snapshots(dir / "scratch", mode, steps); }

  void Start() {
    log = std::make_unique<engine::Log::Capture>();
    eng = std::make_unique<engine::Engine>(HeadlessGameConfig(data, 7));
    StartGame(*eng);
  }
  // Steps until `done` holds; false after `budget` frames.
  bool StepUntil(const std::function<bool()>& done, int budget = 600) {
    for (int i = 0; i < budget; ++i) {
      if (done()) return true;
      eng->step();
    }
    return done();
  }
  bool InState(const char* name) { return GameFSM::instance && GameFSM::instance->stateName == name; }
  bool Resumed() { return log->contains("GameStateMachine: chooseBid") && CardController::GetInstance()->alreadyGiveCard; }
  GameModule* Table() { return dynamic_cast<GameModule*>(KorvaneFrame::UI::UIManager::GetInstance()->FindModule("GameModule")); }
  std::string Hand(int player) {
    std::string out;
    for (CardInstance* c : Player(player)->cardsInHand)
      if (c) out += (out.empty() ? "" : " ") + c->name();
    return out;
  }
};

// A Normal round in its first trick: the human declared 7 and named spades;
// the diamonds led d14, the human to play.
std::vector<Step> NormalFirstTrick() {
  return {{CancelType::CallBid, nullptr},
          {CancelType::SelectTrump, [] { Declare(0, 7); }},
          {CancelType::DropCard, [] {
             Trump(0, CardSuit::Spade);
             GC().firstMovePlayerIndex = 3;
             Play(3, "d14");
           }}};
}

}  // namespace

// Where a resumed round goes on, by the newest snapshot's kind.
TEST_F(ResumeTest, ACardToPlayResumesAtTheHumansTurnWithTheTrickOnTheTable) {
  Plant(GameMode::Normal, Made(GameMode::Normal, NormalFirstTrick()));
  Start();
  ASSERT_TRUE(StepUntil([&] { return InState("playerTurn"); })) << GameFSM::instance->stateName;
  EXPECT_EQ(Hand(0), "s14 s13 s12 s11 s10 s9 s8 s7 s6 s5 s4 s3 s2");
  EXPECT_EQ(Hand(3), "d13 d12 d11 d10 d9 d8 d7 d6 d5 d4 d3 d2");
  ASSERT_EQ(GC().cardsInDropPool.size(), 1u);
  EXPECT_EQ(GC().cardsInDropPool[0]->name(), "d14");
  EXPECT_EQ(GC().cardsInDropPool[0]->owner, Player(3));
  EXPECT_EQ(GameController::defaultSuitOrder[0], CardSuit::Spade);
  EXPECT_TRUE(GameData::ShouldShowNewGameMode()) << "a new game asks for confirmation";
  EXPECT_TRUE(GameData::isPlayingLastGame());
  // The trick card lies on its player's spot, face up; the deck is off the table.
  auto* view = dynamic_cast<CardView*>(Card("d14")->view);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->object()->parent()->name(), "DropPos3#");
  EXPECT_TRUE(Card("d14")->isShowingCardFace);
  // The resumed turn pushed its own snapshot over the restored one.
  const auto stored = nlohmann::json::parse(std::ifstream(data / "PlayerMove.json"));
  ASSERT_EQ(stored["cancelList"].size(), 2u);
  EXPECT_EQ(stored["cancelList"][1]["cardsInDropPoolPlayerIndex"][0], 3);
  EXPECT_EQ(UnexpectedErrors(*log), 0);
}

TEST_F(ResumeTest, AKittySnapshotReopensTheKittyDialogWithAnEmptySelection) {
  Plant(GameMode::Gommeli,
        Made(GameMode::Gommeli, {{CancelType::SwapCard, [] {
                                    Declare(0, 8);
                                    Trump(0, CardSuit::Spade);
                                    GC().nowMovePlayerIndex = 0;
                                    Player(0)->swapCards = {Card("s2")};
                                  }}}));
  Start();
  ASSERT_TRUE(StepUntil([&] {
    if (!Resumed()) return false;
    auto* m = KorvaneFrame::UI::UIManager::GetInstance()->FindModule("SwapCardsModule");
    return m && m->object()->activeInHierarchy();
  }));
  EXPECT_TRUE(Player(0)->swapCards.empty());
  EXPECT_FALSE(GameData::ShouldShowNewGameMode());
  EXPECT_EQ(GameFSM::instance->stateName, "chooseBid");
  // The kitty lies face down in its row in the empty top seat's area.
  for (const char* name : {"d5", "d4", "d3", "d2"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Card(name)->isShowingCardFace);
    EXPECT_EQ(dynamic_cast<CardView*>(Card(name)->view)->object()->parent()->name(), "Player2HandCard#");
  }
  auto* area = Table()->FindWidget("Player0HandCard#");
  ASSERT_TRUE(area && area->MyCanvasGroup());
  EXPECT_TRUE(area->MyCanvasGroup()->blocksRaycasts()) << "the human's hand takes taps";
  EXPECT_EQ(UnexpectedErrors(*log), 0);
}

// Spades: the first mover (player 2) has bid 3 and player 3 has bid 4; the
// bidding goes on at the human, without asking them again.
TEST_F(ResumeTest, ALoneSpadesBidContinuesTheBiddingAtTheRestoredBidder) {
  Plant(GameMode::Spades, Made(GameMode::Spades, {{CancelType::CallBid, [] {
                                                     GC().firstMovePlayerIndex = 2;
                                                     Player(2)->bidNumber = 3;
                                                     Player(3)->bidNumber = 4;
                                                     Player(2)->hasBeenCallBid = Player(3)->hasBeenCallBid = true;
                                                     auto* anim = AnimationManager::GetInstance();
                                                     anim->playerIndex = 0;
                                                     anim->turnIndex = 2;
                                                   }}}));
  Start();
  ASSERT_TRUE(StepUntil([&] { return Resumed(); }));
  eng->stepFrames(3);
  GameModule* table = Table();
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->playerBidObjList[2]->activeSelf());
  EXPECT_EQ(table->FindWidget("PlayerBidText2#")->text()->text(), "3");
  EXPECT_EQ(table->FindWidget("PlayerBidText3#")->text()->text(), "4");
  EXPECT_FALSE(table->playerBidObjList[0]->activeSelf()) << "the human has not bid";
  EXPECT_FALSE(table->playerBidObjList[1]->activeSelf()) << "player 1 bids after the human";
  EXPECT_FALSE(GameData::ShouldShowNewGameMode());
  ASSERT_TRUE(StepUntil([&] { return ReadyDialog("BidModule_Spades") != nullptr; }));
  EXPECT_FALSE(Player(1)->hasBeenCallBid);
  EXPECT_EQ(Player(2)->bidNumber, 3);
  EXPECT_EQ(Player(3)->bidNumber, 4);
  EXPECT_EQ(AnimationManager::GetInstance()->turnIndex, 2);
  EXPECT_EQ(UnexpectedErrors(*log), 0);
}

// Part, the human declares: his partner's open hand lies face up at the top,
// from the right end in slot order, below the partner's seat, which shows.
TEST_F(ResumeTest, PartOpenHandAndFixedTrickAreLaidOutAsAfterAPlay) {
  Plant(GameMode::Part, Made(GameMode::Part, {{CancelType::SelectTrump, [] { Declare(0, 9); }},
                                              {CancelType::DropCard, [] {
                                                 Trump(0, CardSuit::Spade);
                                                 GC().firstMovePlayerIndex = 1;
                                                 Play(1, "h14");
                                                 Play(2, "c2");
                                                 Play(3, "d2");
                                               }}}));
  Start();
  ASSERT_TRUE(StepUntil([&] { return InState("playerTurn"); }));
  eng->stepFrames(10);
  {
    PlayerInfo* partner = Player(2);
    const auto slots = CardPosManager::GetInstance()->CardsHorizontal_Open(partner);
    int k = 0;
    const int L = static_cast<int>(slots.size());
    for (CardInstance* c : partner->cardsInHand) {
      if (!c) continue;
      SCOPED_TRACE(c->name());
      EXPECT_TRUE(c->isShowingCardFace);
      auto* rect = engine::RectTransform::of(dynamic_cast<CardView*>(c->view)->object());
      EXPECT_NEAR(rect->anchoredPosition().x, slots[L - 1 - k].x, 0.5f);
      ++k;
    }
    EXPECT_EQ(k, 12);
    for (int seat : {1, 2}) EXPECT_EQ(Table()->playerWidgetList[seat]->MyCanvasGroup()->alpha(), 1.f) << seat;
  }

  // Fixed: the trick's cards of seats 1 and 3 lie beside their spots.
  eng.reset();
  fs::remove_all(data);
  fs::create_directories(data);
  // The human takes the 8 tricks, players 1 and 2 the 5 and the 3.
  Plant(GameMode::Fixed, Made(GameMode::Fixed, {{CancelType::RewardSwapCard, [] { BidTurns::SetFixedTargets(0); }},
                                                {CancelType::DropCard, [] {
                                                   Trump(0, CardSuit::Spade);
                                                   // The human buried the four table cards (d5..d2) as they came.
                                                   GameConst::dropCardCountList[ToInt(CardSuit::Diamond)] += 4;
                                                   GC().firstMovePlayerIndex = 1;
                                                   Play(1, "c9");
                                                   Play(2, "c2");
                                                 }}}));
  Start();
  ASSERT_TRUE(StepUntil([&] { return InState("playerTurn"); }));
  for (auto [card, spot, x] : {std::tuple{"c9", "DropPos1#", 100.f}, std::tuple{"c2", "DropPos3#", -100.f}}) {
    SCOPED_TRACE(card);
    engine::Object* o = dynamic_cast<CardView*>(Card(card)->view)->object();
    EXPECT_EQ(o->parent()->name(), spot);
    const engine::Vec3 at = engine::RectTransform::of(o)->localPosition();
    EXPECT_NEAR(at.x, x, 0.01f);
    EXPECT_NEAR(at.y, 160.f, 0.01f);
  }
  EXPECT_EQ(UnexpectedErrors(*log), 0);
}

// A flag that has nothing it can resume: it is lowered at once and the round
// dealt; a damaged file is kept aside.
TEST_F(ResumeTest, SnapshotsThatCannotBeResumedDealAFreshRound) {
  std::string good = Made(GameMode::Normal, NormalFirstTrick());
  auto edited = [&good](const std::function<void(nlohmann::json&)>& edit) {
    auto j = nlohmann::json::parse(good);
    edit(j);
    return j.dump();
  };
  struct Case {
    const char* what;
    GameMode mode;
    std::optional<std::string> file;
    bool keptAside;
  };
  const std::vector<Case> cases = {
      {"no file", GameMode::Normal, std::nullopt, false},
      {"an empty file", GameMode::Normal, "", false},
      {"a file cut short", GameMode::Normal, good.substr(0, good.size() / 2), true},
      {"no snapshot", GameMode::Normal, R"({"cancelList":[]})", true},
      {"a four-player round under Gommeli", GameMode::Gommeli, good, true},
      {"a card beyond the deck", GameMode::Normal,
       edited([](nlohmann::json& j) { j["cancelList"][2]["cardsInHandsPlayer2"][0] = 60; }), true},
      {"a lone card to play", GameMode::Normal, edited([](nlohmann::json& j) {
         auto last = j["cancelList"].back();
         j["cancelList"] = nlohmann::json::array({last});
       }),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng.reset();
    fs::remove_all(data);
    fs::create_directories(data);
    Plant(c.mode, c.file);
    Start();
    ASSERT_TRUE(StepUntil([&] { return log->contains("GameStateMachine: chooseBid"); }));
    EXPECT_FALSE(GameData::isPlayingLastGame());
    EXPECT_EQ(eng->prefs().getInt(GameData::isTurnOverKey, 0), 1);
    EXPECT_EQ(fs::exists(data / "PlayerMove.json.bad"), c.keptAside);
    EXPECT_EQ(log->count(engine::LogLevel::Warning, "PlayerMove.json"), c.keptAside ? 1 : 0);
    // Dealt: thirteen or sixteen cards each, from the seed's deck rather than the file's.
    const int n = PlayerController::GetInstance()->PlayerCount();
    for (int i = 0; i < n; ++i) EXPECT_EQ(Player(i)->CardCountInHand(), n == 4 ? 13 : 16);
    EXPECT_NE(Hand(0), "s14 s13 s12 s11 s10 s9 s8 s7 s6 s5 s4 s3 s2");
    EXPECT_EQ(UnexpectedErrors(*log), 0);
  }
}

// The snapshots a Spades round writes: the human's bid, then one per turn of his.
TEST_F(ResumeTest, ASpadesRoundWritesItsBidThenEachTurn) {
  DeclineGuidedGame(data);
  std::ofstream(data / "GameSetting.xml")
      << "<GameSetting><gameMode>S</gameMode><roundNum>5</roundNum><aiType>J</aiType><GameSpeed>True</GameSpeed>"
         "</GameSetting>";
  Korvane::Quelt::AutoPlay::enabled = true;
  log = std::make_unique<engine::Log::Capture>();
  eng = std::make_unique<engine::Engine>(HeadlessGameConfig(data, 4));
  KorvaneFrame::UI::FrameworkComponents::Register();
  engine::Audio::setDevice(std::make_shared<engine::NullAudioDevice>());
  quelt::registerScenes(*eng);
  eng->scenes().loadScene("Start");
  auto kinds = [&] {
    std::vector<int> out;
    std::ifstream in(data / "PlayerMove.json");
    if (!in) return out;
    const auto stored = nlohmann::json::parse(in);
    for (auto& c : stored["cancelList"]) out.push_back(c["cancelType"]);
    return out;
  };
  const bool twoTurns = StepUntil([&] { return kinds().size() >= 3; }, 4000);
  Korvane::Quelt::AutoPlay::enabled = false;
  ASSERT_TRUE(twoTurns);
  EXPECT_EQ(kinds(), (std::vector<int>{0, 4, 4}));
  EXPECT_EQ(CancelManager::GetInstance()->cancelStack.size(), 3u);
}

// A Normal round played by auto-play up to a turn of the human in the middle
// of a trick, drawn, and the game closed there; started again, the resumed
// round is drawn at the same decision. Both pictures are kept to be looked at
// (test-artifacts/resume_before_close.png and resume_after_start.png).
TEST_F(ResumeTest, ARoundResumedMidTrickLooksAsItDidBeforeTheGameWasClosed) {
  DeclineGuidedGame(data);
  WriteGameSetting(data, 'N', false);
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
  std::string why;
  auto backend = engine::SdlBackend::createHeadless(540, 960, &why);
  ASSERT_TRUE(backend) << why;
  struct Seen {
    std::vector<std::string> hands;
    std::string trick;
  };
  auto seen = [this] {
    Seen s;
    for (int i = 0; i < 4; ++i) s.hands.push_back(Hand(i));
    for (CardInstance* c : GC().cardsInDropPool) s.trick += c->name() + " ";
    return s;
  };
  auto frame = [&] {
    backend->pump(*eng);
    eng->step();
    backend->present();
  };
  // The human's turn has begun with cards on the table, and his hand has settled
  // (0.25 s: the hand's re-lay takes 0.2 s, auto-play answers after 0.3 s).
  auto midTrickTurn = [&](int budget) {
    int turns = log->count(engine::LogLevel::Info, "GameStateMachine: playerTurn");
    for (int i = 0; i < budget; ++i) {
      frame();
      const int now = log->count(engine::LogLevel::Info, "GameStateMachine: playerTurn");
      if (now == turns) continue;
      turns = now;
      if (GC().cardsInDropPool.empty()) continue;
      for (int k = 0; k < 15; ++k) frame();
      return true;
    }
    return false;
  };

  Seen before;
  {
    log = std::make_unique<engine::Log::Capture>();
    eng = std::make_unique<engine::Engine>(HeadlessGameConfig(data, 11));
    eng->setBackend(backend.get());
    StartGame(*eng);
    Korvane::Quelt::AutoPlay::enabled = true;
    const bool reached = midTrickTurn(6000);
    Korvane::Quelt::AutoPlay::enabled = false;
    ASSERT_TRUE(reached);
    before = seen();
    EXPECT_TRUE(backend->saveScreenshot(fs::path(QUELT_TEST_ARTIFACTS) / "resume_before_close.png"));
    eng->setBackend(nullptr);
    eng.reset();
  }
  log = std::make_unique<engine::Log::Capture>();
  eng = std::make_unique<engine::Engine>(HeadlessGameConfig(data, 11));
  eng->setBackend(backend.get());
  StartGame(*eng);
  ASSERT_TRUE(midTrickTurn(600));
  const Seen after = seen();
  EXPECT_EQ(after.hands, before.hands);
  EXPECT_EQ(after.trick, before.trick);
  EXPECT_TRUE(backend->saveScreenshot(fs::path(QUELT_TEST_ARTIFACTS) / "resume_after_start.png"));
  EXPECT_EQ(UnexpectedErrors(*log), 0);
  eng->setBackend(nullptr);
  eng.reset();
  backend.reset();
  SDL_Quit();
}

// A lone bid-phase snapshot reopens the human's dialog of that step: his bid
// (the bidding continues at him), or his trump choice after the bidding. A new
// game then needs no confirmation.
TEST_F(ResumeTest, ALoneBidPhaseSnapshotReopensItsDialog) {
  struct Case {
    const char* dialog;
    Step step;
  };
  const std::vector<Case> cases = {
      {"BidModule_Normal", {CancelType::CallBid, nullptr}},
      {"SelectTrumpSuitModule", {CancelType::SelectTrump, [] {
                                   Player(0)->bidNumber = 7;
                                   for (int i = 1; i < 4; ++i) Player(i)->isPassBid = true;
                                   for (int i = 0; i < 4; ++i) Player(i)->hasBeenCallBid = true;
                                   AnimationManager::GetInstance()->isEndBid = true;
                                   AnimationManager::GetInstance()->turnIndex = 4;
                                 }}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    eng.reset();
    fs::remove_all(data);
    fs::create_directories(data);
    Plant(GameMode::Normal, Made(GameMode::Normal, {c.step}));
    Start();
    ASSERT_TRUE(StepUntil([&] {
      if (!Resumed()) return false;
      auto* m = KorvaneFrame::UI::UIManager::GetInstance()->FindModule(c.dialog);
      return m && m->object()->activeInHierarchy();
    }));
    EXPECT_EQ(Hand(0), "s14 s13 s12 s11 s10 s9 s8 s7 s6 s5 s4 s3 s2");
    EXPECT_EQ(GameFSM::instance->stateName, "chooseBid");
    EXPECT_FALSE(GameData::ShouldShowNewGameMode());
    // The dialog wrote the step's snapshot again, the only one.
    const auto stored = nlohmann::json::parse(std::ifstream(data / "PlayerMove.json"));
    EXPECT_EQ(stored["cancelList"].size(), 1u);
    EXPECT_EQ(UnexpectedErrors(*log), 0);
  }
}

// A 3-5-8 round resumed at its start in which the human, the first mover,
// takes all sixteen tricks: the round counts as played, won and a shut-out as
// the game reaches its end, where the human's bid holds his trump estimate.
TEST_F(ResumeTest, AFixedRoundTheFirstMoverTakesWhollyIsCountedAsAShutOut) {
  // The kitty trades places with player 1's h11..h8: whatever four cards the
  // human buries, each card he keeps (spades, or hearts above h8) wins.
  auto targetsAndKitty = [] {
    BidTurns::SetFixedTargets(0);
    auto& kitty = CardController::GetInstance()->leaveCards;
    PlayerInfo* other = Player(1);
    for (int k = 0; k < 4; ++k) {
      CardInstance* heart = Card("h" + std::to_string(11 - k));
      CardInstance* low = kitty[static_cast<size_t>(k)];
      other->cardsInHand[static_cast<size_t>(heart->indexInHand)] = low;
      low->owner = other;
      low->indexInHand = heart->indexInHand;
      heart->owner = nullptr;
      kitty[static_cast<size_t>(k)] = heart;
    }
  };
  Plant(GameMode::Fixed, Made(GameMode::Fixed, {{CancelType::RewardSwapCard, targetsAndKitty}}));
  WriteGameSetting(data, 'F', true);
  Start();
  AutoPlay::enabled = true;
  const AchievementBlock& fixed = *PlayerAchievement::GetInstance()->Block(GameMode::Fixed);
  ASSERT_TRUE(StepUntil([&] { return fixed.RoundPlay == 1; }, 8000));
  AutoPlay::enabled = false;
  EXPECT_EQ(Player(0)->getCardTrick, 8) << "sixteen tricks over a target of eight";
  EXPECT_GT(Player(0)->bidNumber, 0) << "the trump step's estimate, no longer the target";
  EXPECT_EQ(fixed.GetAllTricks, 1);
  EXPECT_EQ(fixed.RoundWon, 1);
  EXPECT_EQ(UnexpectedErrors(*log), 0);
}


// A 3-5-8 round resumed at its start in which the human has no decision before
// his first card (player 1 takes the 8 tricks, no exchanges in a first round):
// the file then holds the round's exchange snapshot and that card to play, a
// round the next start resumes again.
TEST_F(ResumeTest, AFixedRoundResumedAtItsStartKeepsItsFirstSnapshot) {
  const std::string planted = Made(GameMode::Fixed, {{CancelType::RewardSwapCard, [] {
                                       GC().firstMovePlayerIndex = 1;
                                       BidTurns::SetFixedTargets(1);
                                     }}});
  Plant(GameMode::Fixed, planted);
  WriteGameSetting(data, 'F', true);
  Start();
  AutoPlay::enabled = true;
  auto* snapshots = CancelManager::GetInstance();
  const bool played = StepUntil([&] {
    return !snapshots->cancelList.empty() && snapshots->cancelList.back().cancelType == CancelType::DropCard;
  }, 8000);
  AutoPlay::enabled = false;
  ASSERT_TRUE(played);
  std::string why;
  const auto stored = snapshots->ReadPlayerMove(&why);
  ASSERT_TRUE(stored) << why;
  ASSERT_EQ(stored->size(), 2u);
  EXPECT_EQ(nlohmann::json::parse((*stored)[0].ToJson().dump()), nlohmann::json::parse(planted)["cancelList"][0])
      << "the resumed snapshot itself";
  EXPECT_FALSE(fs::exists(data / "PlayerMove.json.bad"));
  EXPECT_EQ(UnexpectedErrors(*log), 0);
}
