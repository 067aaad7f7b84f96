// The table's animations drawn headless at 540 x 960 and kept under
// test-artifacts/animation/: the match-start intro, the deal half-way, a
// computer's card edge-on in its flight, a full trick with its best card lit,
// the sweep to the winner, and happy and sad bubbles at every seat.
#include "game/table/AnimationFixture.h"

#include <SDL.h>

using namespace animtest;

namespace {

struct AnimationShot : AnimationTest {
  AnimationShot() : AnimationTest(true) {}
  // Frames run undrawn (drawing every frame is slow in the sanitizer build) but the shots.
  void Quiet() { eng().setBackend(nullptr); }
  void Wait(float seconds) { Seconds(seconds); }
  // Draws the next frame and keeps it.
  void Shoot(const std::string& name) {
    eng().setBackend(backend_.get());
    eng().step();
    std::filesystem::create_directories(artifact("animation"));
    EXPECT_TRUE(backend_->saveScreenshot(artifact("animation/" + name)));
    Quiet();
  }
  // The picture's brightness at a card's centre (a lit face is near white, a grey one is not).
  int Brightness(CardInstance* c) {
    const engine::Vec3 p = View(c)->myRect->localToWorld().point({40.f, -30.f, 0.f});
    SDL_Rect r{static_cast<int>(p.x), backend_->height() - 1 - static_cast<int>(p.y), 1, 1};
    uint8_t px[4] = {};
    SDL_RenderReadPixels(backend_->renderer(), &r, SDL_PIXELFORMAT_ABGR8888, px, 4);
    return (px[0] + px[1] + px[2]) / 3;
  }
};

}  // namespace

TEST_F(AnimationShot, IntroAndDeal) {
  Quiet();
  Seat(GameMode::Normal);
  RoundStartTable();
  CardList::GameReady();
  CardController::GetInstance()->DealHands();
  GC().firstMovePlayerIndex = 1;
  Anim()->AnimationInit();
  GC().roundEnd(true);
  Anim()->BeforeNewGameAnime();
  Anim()->GameBeginAnimation();
  Wait(1.3f);  // the avatars fly to their seats
  Shoot("intro_solo.png");
  Wait(1.1f);  // the panels shrink into the score panels
  Shoot("intro_panels.png");
  Wait(0.6f + 0.06f + 0.4f);  // the intro has ended and the deal runs
  Shoot("deal_midway.png");
}

TEST_F(AnimationShot, ACardInFlightAFullTrickAndItsSweep) {
  DealRound(GameMode::Normal, CardSuit::Spade, 0, true);
  Quiet();
  PlayerInfo* left = Player(1);
  CardInstance* card = nullptr;
  for (CardInstance* c : left->cardsInHand) card = card ? card : c;
  ASSERT_NE(card, nullptr);
  // Lead with the human's first card, then the left seat's card turns on its way.
  PlayerInfo* human = Player(0);
  CardInstance* lead = human->cardsInHand.front();
  Play(0, lead->name());
  ASSERT_TRUE(Land());
  Play(1, card->name());
  Shoot("flight_edge_on.png");
  ASSERT_TRUE(Land());
  for (int p = 2; p < 4; ++p) {
    CardInstance* next = nullptr;
    for (CardInstance* c : Player(p)->cardsInHand) next = next ? next : c;
    Play(p, next->name());
    ASSERT_TRUE(Land());
  }
  Wait(0.4f);
  Shoot("trick_best_lit.png");
  // Read back from the frame just drawn.
  CardInstance* best = GC().maxCardNow;
  for (CardInstance* c : GC().cardsInDropPool)
    if (c != best) {
      EXPECT_GT(Brightness(best), Brightness(c) + 20) << c->name() << " is greyed";
    }
  GC().CheckFinished();
  Wait(0.3f);
  Shoot("trick_sweep.png");
  Wait(0.4f);
}

TEST_F(AnimationShot, BubblesAtEverySeat) {
  for (GameMode mode : {GameMode::Normal, GameMode::Gommeli}) {
    DealRound(mode, CardSuit::Spade, 0, true);
    Quiet();
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) Anim()->PlayEmotion(p, p->playerID % 2 == 0);
    Wait(0.3f);
    Shoot(mode == GameMode::Normal ? "bubbles_normal.png" : "bubbles_gommeli.png");
    Wait(1.f);
    for (PlayerInfo* p : PlayerController::GetInstance()->playerInfos) Anim()->PlayEmotion(p, p->playerID % 2 != 0);
    Wait(0.3f);
    Shoot(mode == GameMode::Normal ? "bubbles_normal_swapped.png" : "bubbles_gommeli_swapped.png");
    Wait(1.f);
  }
}
