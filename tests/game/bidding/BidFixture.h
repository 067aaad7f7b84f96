#pragma once
// The bidding on the real table, headless, on a stepped clock: a dealt round,
// the game flow's flags, and every seat answering from a script (a bid, or a
// pass), so that a test writes the bidding it wants. The computer seats answer
// through their seat's ISimpleAI; the human taps his dialog's buttons.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/InputInjector.h"
#include "engine/view/View.h"
#include "game/ai/SimpleAI.h"
#include "framework/tool/DelayManager.h"
#include "game/bidding/BiddingComponents.h"
#include "game/bidding/DecisionDialog.h"
#include "game/core/GameFSM.h"
#include "game/core/GameLinks.h"
#include "game/core/ISimpleAI.h"
#include "game/table/AnimationManager.h"
#include "game/table/TableFixture.h"

namespace bidtest {
using namespace Korvane::Quelt;

// One scripted answer: a bid, or a pass that leaves an estimate in bidNumber
// (as a computer's pass does).
struct Answer {
  int bid = 0;
  bool pass = false;
};
inline Answer Bid(int n) { return {n, false}; }
inline Answer Pass(int estimate = 0) { return {estimate, true}; }

// A seat whose bids come from a script; asked with an empty script it passes.
// Every answer is noted in `asked`, shared by the seats of a round.
class ScriptedSeat : public ISimpleAI {
 public:
  ScriptedSeat(PlayerInfo* p, std::vector<int>* log) : player(p), asked(log) {}
  void CallBid() override {
    asked->push_back(player->playerID);
    const Answer a = script.empty() ? Pass() : script.front();
    if (!script.empty()) script.pop_front();
    if (a.bid != 0 || !a.pass) player->bidNumber = a.bid;
    if (a.pass) {
      player->isPassBid = true;
      return;
    }
    if (GameConstThisGame::gameMode != GameMode::Spades)
      GameController::GetInstance()->trumpPlayerIndex = player->playerID;
  }
  void CallBid_Fixed() override {
    player->bidNumber = fixedEstimate;
    player->trumpSuit = fixedSuit;
  }
  // The exchanges are the seat's real computer player's; the 3-5-8 calls are noted.
  std::array<int, 4> GetAISwapCards() override { return real.GetAISwapCards(); }
  void SwapCards() override { real.SwapCards(); }
  engine::Routine SwapCardsAnimIE(std::vector<CardInstance*> removeCards) override {
    return real.SwapCardsAnimIE(std::move(removeCards));
  }
  void SelectToSwapCard(CardInstance* card) override { real.SelectToSwapCard(card); }
  std::shared_ptr<KorvaneFrame::Tool::Extend::CoroutineHandler> swapCardCor() override { return real.swapCardCor(); }
  void WinnerSwapToPlayer(PlayerInfo* loser) override {
    const std::string key = std::to_string(player->playerID) + "-" + std::to_string(loser->playerID);
    const auto& owed = GameController::GetInstance()->swapTimesDic;
    const auto it = owed.find(key);
    if (winnerCalls) winnerCalls->push_back(key + ":" + (it == owed.end() ? "none" : std::to_string(it->second)));
    real.WinnerSwapToPlayer(loser);
  }
  PlayerInfo* player;
  std::vector<int>* asked;
  SimpleAI real{player};
  // The 3-5-8 calls as "winner-loser:owed", shared by the seats of a round.
  std::vector<std::string>* winnerCalls = nullptr;
  std::deque<Answer> script;
  int fixedEstimate = 6;
  CardSuit fixedSuit = CardSuit::Club;
};

// Records the tips the bidding asks for.
class GuideSpy : public IGuideManager {
 public:
  void ShowPlayGuide_Tip(GuideTipType tipType, const std::string&) override { tips.push_back(tipType); }
  std::vector<GuideTipType> tips;
};

class BidTest : public tabletest::TableTest {
 protected:
  explicit BidTest(bool render = false, int width = 540, int height = 960) : TableTest(render, width, height) {}

  void SetUp() override {
    TableTest::SetUp();
    if (HasFatalFailure()) return;
    BiddingComponents::Register();
    GameLinks::Set(static_cast<IGuideManager*>(&guide));
    flowObject = eng().createObject("GameFSM");
    flow = flowObject->addComponent<GameFSM>();
    eng().step();
    // Frames are drawn only for screenshots.
    eng().setBackend(nullptr);
  }

  // Draws the next frame into test-artifacts/<name>.
  void Shoot(const std::string& name) {
    ASSERT_TRUE(backend_) << "a test that shoots is made with render = true";
    std::filesystem::create_directories(tabletest::artifact(name).parent_path());
    eng().setBackend(backend_.get());
    eng().step();
    EXPECT_TRUE(backend_->saveScreenshot(tabletest::artifact(name)));
    eng().setBackend(nullptr);
  }

  void TearDown() override {
    GameLinks::Set(static_cast<IGuideManager*>(nullptr));
    TableTest::TearDown();
  }

  AnimationManager& Anim() { return *AnimationManager::GetInstance(); }

  // A dealt round of the mode with scripted seats, the first mover given.
  void Deal(GameMode mode, int firstMover, bool shuffled = false) {
    DealCards(mode, shuffled);
    // Dealt face down, whatever the last round showed.
    for (CardInstance* c : CardList::InitialCardList)
      if (c) c->BackBackCardFace();
    seats.clear();
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) {
      seats.emplace_back(std::make_unique<ScriptedSeat>(p, &asked));
      p->SetSimpleAI(seats.back().get());
    }
    asked.clear();
    GC().firstMovePlayerIndex = firstMover;
    flow->hasBeenChooseBid = flow->isAiTurn = flow->isPlayerTurn = false;
  }

  ScriptedSeat& SeatOf(int player) { return *seats[player]; }
  void Script(int player, std::deque<Answer> answers) { SeatOf(player).script = std::move(answers); }

  // The open decision dialog of that name, once it takes taps; else null.
  DecisionDialog* OpenDialog(const char* name) {
    auto* d = dynamic_cast<DecisionDialog*>(ui().FindModule(name));
    if (!d || !d->object()->activeInHierarchy() || d->ChoiceTaken() || !d->isCanClick) return nullptr;
    if (d->myUIView && (!d->myUIView->isVisible() || d->myUIView->isAnimating())) return nullptr;
    return d;
  }
  static const char* BidDialogName() {
    switch (GameConstThisGame::gameMode) {
      case GameMode::Spades: return "BidModule_Spades";
      case GameMode::Part: return "BidModule_Part";
      case GameMode::Gommeli: return "BidModule_Gommeli";
      default: return "BidModule_Normal";
    }
  }
  void Tap(const std::string& widget) { engine::InputInjector(eng()).tap(widget); }

  // The human answers an open dialog from his script (Pass, or nil in Spades,
  // when it is empty) and his trump choice, by tapping as a player would.
  void DriveHuman() {
    if (!driveHuman) return;
    if (OpenDialog(BidDialogName())) {
      auto& script = SeatOf(0).script;
      const Answer a = script.empty() ? Pass() : script.front();
      if (!script.empty()) script.pop_front();
      asked.push_back(0);
      if (GameConstThisGame::gameMode == GameMode::Spades) {
        Tap(std::to_string(a.pass ? 0 : a.bid) + "#");
        Tap("Bid#");
      } else {
        Tap(a.pass ? std::string("Pass#") : std::to_string(a.bid) + "#");
      }
    }
    if (humanTrump && OpenDialog("SelectTrumpSuitModule")) {
      const char* buttons[] = {"SpadeBtn#", "HeartBtn#", "DiamondBtn#", "ClubBtn#"};
      Tap(buttons[ToInt(*humanTrump)]);
    }
  }

  // Steps until the condition holds, at most `frames` frames, the human
  // answering as he is asked; false when it never held.
  template <class F>
  bool StepUntil(F done, int frames = 2000) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      DriveHuman();
      eng().step();
    }
    return done();
  }
  bool BiddingRunning() {
    auto h = Anim().CallBidCoroutine();
    return h && h->Running();
  }
  // Starts the bidding as the deal's end does and steps until its routine has ended.
  bool RunBidding(int frames = 3000) {
    Anim().CallBidAnim();
    eng().step();
    return StepUntil([this] { return !BiddingRunning(); }, frames);
  }
  bool RunToPlay(int frames = 2000) {
    return StepUntil([this] { return flow->hasBeenChooseBid; }, frames);
  }

  GuideSpy guide;
  engine::Object* flowObject = nullptr;
  GameFSM* flow = nullptr;
  std::vector<std::unique_ptr<ScriptedSeat>> seats;
  // The players asked, in turn order.
  std::vector<int> asked;
  // The human answers his dialogs from his script; his trump pick, when set.
  bool driveHuman = true;
  std::optional<CardSuit> humanTrump = CardSuit::Spade;
};

}  // namespace bidtest
