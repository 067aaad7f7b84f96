// Dealt tables drawn headless and kept as test artifacts: Normal with the
// human's thirteen cards on the arc, Part with the partner's hand open at the
// top, Gommeli with the kitty row, each on the reference screen (540 x 960)
// and on a tall phone (1080 x 2400).
#include "game/table/TableFixture.h"

#include <SDL.h>

#include "engine/ui/Image.h"
#include "game/table/CardView.h"

using namespace tabletest;

namespace {

struct Rgb {
  int r, g, b;
};

Rgb PixelAt(engine::SdlBackend& backend, engine::Vec3 world) {
  SDL_Rect r{static_cast<int>(world.x), backend.height() - 1 - static_cast<int>(world.y), 1, 1};
  uint8_t px[4] = {};
  SDL_RenderReadPixels(backend.renderer(), &r, SDL_PIXELFORMAT_ABGR8888, px, 4);
  return {px[0], px[1], px[2]};
}

// The felt is green, dark or light; a card face is near white.
bool IsCardFace(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 190; }

// A point of the card in its own units from its centre, on the screen.
engine::Vec3 PointOf(CardInstance* card, engine::Vec3 local = {}) {
  auto* view = dynamic_cast<CardView*>(card->view);
  EXPECT_NE(view, nullptr);
  return view ? view->myRect->localToWorld().point(local) : engine::Vec3{};
}
engine::Vec3 CentreOf(CardInstance* card) { return PointOf(card); }

template <int Width, int Height>
struct TableShot : TableTest {
  TableShot() : TableTest(true, Width, Height) {}

  void Shoot(GameMode mode, const std::string& name) {
    GameConst::showSuit = true;
    const CardSuit trump = mode == GameMode::Part ? CardSuit::Heart : CardSuit::Spade;
    DealRound(mode, trump, 0);
    if (mode == GameMode::Part) OpenPartnerHand();
    eng().stepFrames(3);
    ASSERT_TRUE(backend_->saveScreenshot(artifact(name)));

    // The human's hand: every card face up on the arc, inside the screen.
    PlayerInfo* human = Player(0);
    const int count = static_cast<int>(human->cardsInHand.size());
    ASSERT_EQ(count, IsThreePlayerMode(mode) ? 16 : 13);
    for (CardInstance* c : human->cardsInHand) {
      ASSERT_NE(c, nullptr);
      EXPECT_TRUE(c->isShowingCardFace);
      const engine::Vec3 p = CentreOf(c);
      EXPECT_GT(p.x, 0.f);
      EXPECT_LT(p.x, static_cast<float>(Width));
      EXPECT_LT(p.y, 0.17f * static_cast<float>(Height)) << "on the bottom arc";
    }
    // The rightmost card lies on top of the others; of the rest, the strip at the left edge shows.
    // Right of the middle, clear of pips, corner indexes and court pictures.
    EXPECT_TRUE(IsCardFace(PixelAt(*backend_, PointOf(human->cardsInHand.front(), {80.f, -20.f, 0.f}))));
    EXPECT_TRUE(IsCardFace(PixelAt(*backend_, PointOf(human->cardsInHand[6], {-88.f, -20.f, 0.f}))));
    if (mode == GameMode::Part) {
      for (CardInstance* c : Player(2)->cardsInHand) EXPECT_TRUE(c->isShowingCardFace);
      EXPECT_TRUE(IsCardFace(PixelAt(*backend_, PointOf(Player(2)->cardsInHand[6], {-88.f, -20.f, 0.f}))));
    }
    if (IsThreePlayerMode(mode)) {
      const auto& kitty = CardController::GetInstance()->leaveCards;
      for (CardInstance* c : kitty) {
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(c->isShowingCardFace);
        EXPECT_GT(CentreOf(c).y, 0.7f * static_cast<float>(Height)) << "in the top seat's area";
      }
    }
  }
};

using Reference = TableShot<540, 960>;
using TallPhone = TableShot<1080, 2400>;

}  // namespace

TEST_F(Reference, NormalDealt) { Shoot(GameMode::Normal, "table_normal_540x960.png"); }
TEST_F(Reference, PartWithTheOpenHand) { Shoot(GameMode::Part, "table_part_540x960.png"); }
TEST_F(Reference, GommeliWithTheKitty) { Shoot(GameMode::Gommeli, "table_gommeli_540x960.png"); }
TEST_F(TallPhone, NormalDealt) { Shoot(GameMode::Normal, "table_normal_1080x2400.png"); }
TEST_F(TallPhone, PartWithTheOpenHand) { Shoot(GameMode::Part, "table_part_1080x2400.png"); }
TEST_F(TallPhone, GommeliWithTheKitty) { Shoot(GameMode::Gommeli, "table_gommeli_1080x2400.png"); }
