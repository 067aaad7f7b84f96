#pragma once
// The table's animations on a stepped clock (60 frames a second): a dealt
// table, the flow's flags without the flow, a guide that counts its first-winner
// window, and the player's side of a card play. Unshuffled deals give each
// player one whole suit: player 0 the spades, 1 the hearts, 2 the clubs and 3
// the diamonds (in Gommeli and Fixed 16 cards each, through the deck's order:
// player 0 the spades and h14..h12, 1 h11..h2 and c14..c9, 2 c8..c2 and d14..d6).
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/NullAudioDevice.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/view/View.h"
#include "game/core/CoreFixture.h"
#include "game/core/GameFSM.h"
#include "game/core/RoundScope.h"
#include "game/table/AnimationManager.h"
#include "game/table/CardView.h"
#include "game/table/TableFixture.h"

namespace animtest {
using namespace tabletest;
using coretest::Cards;

struct CountingGuide : IGuideManager {
  int firstWinner = 0;
  void ShowPlayGuide_FirstWinner() override { ++firstWinner; }
};

struct AnimationTest : TableTest {
  explicit AnimationTest(bool render = false) : TableTest(render) {}

  CountingGuide guide;
  std::unique_ptr<GameFSM> fsm = std::make_unique<GameFSM>();

  void SetUp() override {
    TableTest::SetUp();
    GameLinks::Set(&guide);
    GameLinks::Set(static_cast<IAnimationManager*>(Anim()));
    GameFSM::instance = fsm.get();
  }
  void TearDown() override {
    GameFSM::instance = nullptr;
    fsm.reset();
    TableTest::TearDown();
  }

  static AnimationManager* Anim() { return AnimationManager::GetInstance(); }
  static CardInstance* Card(const std::string& name) { return Cards(name).front(); }
  static CardView* View(CardInstance* c) { return dynamic_cast<CardView*>(c->view); }
  static engine::Object* Obj(CardInstance* c) { return View(c)->object(); }

  void Seconds(float s) { eng().stepFrames(static_cast<int>(s * 60.f + 0.5f)); }
  // Steps until pred holds; false after maxFrames.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600) { return eng().stepUntil(pred, maxFrames); }
  bool Landed(CardInstance* c) const {
    const auto& pool = Anim()->inDropCardsPool;
    return std::find(pool.begin(), pool.end(), c) != pool.end();
  }
  // The colour of a card's picture.
  static engine::Color Tint(CardInstance* c) { return View(c)->cardImage->color(); }
  static bool IsLit(CardInstance* c) { return Tint(c).r > 0.99f; }

  // What the player's side does with a card before its flight: the trick, the
  // hand, the led suit and the next mover; then the flight.
  void Play(int player, const std::string& name) {
    CardInstance* c = Card(name);
    PlayerInfo* p = Player(player);
    auto& hand = p->cardsInHand;
    auto slot = std::find(hand.begin(), hand.end(), c);
    ASSERT_NE(slot, hand.end()) << name << " is not in player " << player << "'s hand";
    *slot = nullptr;
    p->RemoveCardFromHand(c);
    GC().cardsInDropPool.push_back(c);
    if (GC().cardsInDropPool.size() == 1) GC().cardSuitThisTurn = GC().GetSuitOrderIndex(c->cardSuit);
    GC().nowMovePlayerIndex = (player + 1) % GC().PlayerCount();
    GC().isAIOverDrop = false;
    Anim()->DropThisCardAnim(c, p->seatNumber);
  }
  // Steps until the card in flight has landed; then the trick's best card, as the turn does.
  bool Land() {
    const bool landed = StepUntil([this] { return GC().isAIOverDrop; });
    GC().SetMaxCardNow();
    return landed;
  }
  // A whole trick from `leader`, each card flown and landed before the next.
  void PlayTrick(int leader, const std::string& text) {
    std::istringstream in(text);
    int player = leader;
    for (std::string name; in >> name; player = (player + 1) % GC().PlayerCount()) {
      Play(player, name);
      ASSERT_TRUE(Land()) << name << " never landed";
    }
  }
  // Clip names played since the last call.
  std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    for (const auto& call : audio_->calls(engine::AudioCall::Kind::Play)) out.push_back(call.clip);
    audio_->clearCalls();
    return out;
  }
  // A restart as the round start does it: the round's continuations end, every tween dies.
  void RoundStartCleanUp() {
    RoundScope::Next();
    engine::Tweens::killAll();
  }
};

}  // namespace animtest
