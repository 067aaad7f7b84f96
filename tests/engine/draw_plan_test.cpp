// What the backend draws of a frame: stacked cards at every quarter turn over a
// felt draw the same pixels with and without the culling of hidden quads (which
// drops most of their area), shadows and tilted cards keep only what shows, turned
// and mirrored rectangles show their picture the way their corners' texture
// coordinates say, and a frame equal to the one on screen is not drawn.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "ui_support.h"

using namespace engine;

namespace {

// A card: opaque, rounded corners, a darker rim, and a mark in its top-left
// quarter so that a wrong turn or mirror shows.
std::shared_ptr<Texture> cardTexture(int w, int h) {
  auto t = std::make_shared<Texture>(w, h, "card");
  const int r = w / 8;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int cx = x < r ? r - x : x >= w - r ? x - (w - 1 - r) : 0;
      const int cy = y < r ? r - y : y >= h - r ? y - (h - 1 - r) : 0;
      if (cx * cx + cy * cy > r * r) continue;  // clear corner
      const bool rim = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
      const bool mark = x < w / 2 && y < h / 2;
      t->setPixel(x, y, rim ? 250 : mark ? 200 : 40, rim ? 250 : 30, rim ? 250 : mark ? 30 : 160, 255);
    }
  return t;
}

struct Table {
  Engine engine{EngineConfig{}};
  std::unique_ptr<SdlBackend> backend;
  Object* canvas = nullptr;

  explicit Table(unsigned format = SDL_PIXELFORMAT_ARGB8888) {
    std::string why;
    backend = SdlBackend::createHeadlessIn(format, 540, 960, &why);
    engine.setBackend(backend.get());
    canvas = engine.createObject("Canvas");
    canvas->addComponent<Canvas>();
    canvas->addComponent<CanvasScaler>();
  }
  ~Table() { engine.setBackend(nullptr); }

  // A felt over the whole screen, at the screen's size, as the backend holds a full-screen picture.
  void felt() {
    auto felt = std::make_shared<Texture>(540, 960, "felt");
    for (int y = 0; y < 960; ++y)
      for (int x = 0; x < 540; ++x)
        felt->setPixel(x, y, 30, static_cast<uint8_t>(100 + x / 8), static_cast<uint8_t>(50 + y / 8), 255);
    Object* bg = engine.createObject("Felt", canvas);
    RectTransform::ensure(bg)->stretchToParent();
    bg->addComponent<Image>()->setSprite(Sprite::whole(felt));
  }

  Image* image(const std::shared_ptr<Sprite>& sprite, Vec2 pos, Vec2 size, float angle) {
    Object* o = engine.createObject("Card", canvas);
    auto* rt = RectTransform::ensure(o);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    rt->setLocalEulerAngles({0.f, 0.f, angle});
    auto* img = o->addComponent<Image>();
    img->setSprite(sprite);
    return img;
  }

  std::vector<uint8_t> frame() {
    std::vector<uint8_t> px(540u * 960u * 4u);
    SDL_RenderReadPixels(backend->renderer(), nullptr, SDL_PIXELFORMAT_ABGR8888, px.data(), 540 * 4);
    return px;
  }

  // The scene drawn plainly, then as the backend plans it (hidden parts dropped): both pictures, the
  // plain one's drawn area and how many pixels differ.
  struct Drawn {
    std::vector<uint8_t> plain, culled;
    long long plainArea = 0;
    int differ = 0;
  };
  Drawn plainThenCulled() {
    Drawn d;
    backend->setPlanOptions({true, false});
    engine.step();
    d.plain = frame();
    d.plainArea = backend->plan().drawnArea();
    backend->setPlanOptions({true, true});
    engine.step();
    d.culled = frame();
    for (size_t i = 0; i < d.plain.size(); i += 4)
      d.differ += d.plain[i] != d.culled[i] || d.plain[i + 1] != d.culled[i + 1] || d.plain[i + 2] != d.culled[i + 2];
    return d;
  }
};

}  // namespace

TEST(DrawPlan, CullingHiddenQuadsChangesNoPixel) {
  Table t;
  t.felt();
  // Drawn at their own size on this screen (canvas scale 0.5): 49 x 68 pixels.
  auto card = Sprite::whole(cardTexture(49, 68));
  const float turns[4] = {0.f, 90.f, 180.f, 270.f};
  // A flat square under the middle of the first stack's top card: never seen.
  t.image(nullptr, {-300.f + 24.f * 7, -500.f}, {40.f, 40.f}, 0.f)->setColor(Color::rgba8(255, 0, 0));
  for (int s = 0; s < 4; ++s)
    for (int i = 0; i < 8; ++i) {
      const Vec2 at{-300.f + 200.f * s + (s % 2 ? 0.f : 24.f * i), -500.f + 120.f * s + (s % 2 ? 30.f * i : 0.f)};
      t.image(card, at, {98.f, 136.f}, turns[s])->object()->addComponent<Shadow>();
    }

  t.backend->setPlanOptions({true, false});
  t.engine.step();
  const auto plain = t.frame();
  const long long plainArea = t.backend->plan().drawnArea();

  t.backend->setPlanOptions({true, true});
  t.engine.step();
  ASSERT_TRUE(t.backend->frameChanged());
  EXPECT_EQ(t.frame(), plain) << "culling must only skip what cannot be seen";
  int culled = 0, trimmed = 0;
  for (const auto& it : t.backend->plan().items()) {
    culled += it.culled;
    trimmed += it.trimmed;
  }
  EXPECT_GT(trimmed, 20) << "the cards of each stack keep only their visible edge";
  EXPECT_EQ(culled, 1) << "the square under the top card of the first stack";
  // The felt keeps only what the cards leave free, each card only its edge.
  EXPECT_LT(t.backend->plan().drawnArea() * 5, plainArea * 4);
}

// A fan of tilted cards, with a window's target format and with the headless one: culling
// keeps of each shadow only the frame around its card's opaque core, and each card's middle is
// copied without blending. The picture is the plain one to a few pixels on the cards' outlines.
class TiltedFan : public ::testing::TestWithParam<unsigned> {};

TEST_P(TiltedFan, KeepsOnlyWhatShowsAndLooksTheSame) {
  Table t(GetParam());
  auto card = Sprite::whole(cardTexture(49, 68));
  for (int i = 0; i < 6; ++i)
    t.image(card, {-300.f + 60.f * i, 300.f - 6.f * i}, {98.f, 136.f}, 20.f - 8.f * i)
        ->object()
        ->addComponent<Shadow>()
        ->setEffectDistance({3.f, -5.f});
  const auto drawn = t.plainThenCulled();
  int framed = 0, middles = 0;
  for (const auto& it : t.backend->plan().items()) {
    if (it.kind != DrawPlan::Kind::Triangles) continue;
    framed += it.indexCount == 24;
    middles += !it.middle.empty();
  }
  EXPECT_EQ(framed, 6) << "each tilted shadow";
  EXPECT_EQ(middles, 6) << "each card";
  EXPECT_LT(t.backend->plan().drawnArea() * 4, drawn.plainArea * 3);
  EXPECT_LT(drawn.differ, 100) << "only along outlines";
  // The middle of the top card shows the picture's own colours.
  const auto c = uitest::pixelAt(*t.backend, 276, 604);
  EXPECT_TRUE(uitest::near(c, 40, 30, 160, 4)) << c.r << "," << c.g << "," << c.b;
}

INSTANTIATE_TEST_SUITE_P(Targets, TiltedFan,
                         ::testing::Values(static_cast<unsigned>(SDL_PIXELFORMAT_ARGB8888),
                                           static_cast<unsigned>(SDL_PIXELFORMAT_RGB888)));

// Cards whose size on screen is not whole pixels: a shadow's corners round a pixel away from its
// card's size. It takes the card's size, so the cards above trim it to what they leave free.
TEST(DrawPlan, AShadowOfAStackedCardIsTrimmedToWhatTheCardsAboveLeave) {
  Table t;
  t.felt();
  auto card = Sprite::whole(cardTexture(49, 68));
  for (int i = 0; i < 8; ++i)
    t.image(card, {-299.f + 26.f * i, 0.f}, {98.2f, 135.7f}, 0.f)
        ->object()
        ->addComponent<Shadow>()
        ->setEffectDistance({3.f, -5.f});
  const auto drawn = t.plainThenCulled();
  // Each shadow keeps the strip below and beside its card (the top card's too: its card covers it).
  int shadows = 0;
  long long shadowBoxes = 0, shadowDrawn = 0;
  const DrawPlan& plan = t.backend->plan();
  for (const auto& it : plan.items()) {
    if (plan.vertices()[static_cast<size_t>(it.tl)].a == 255) continue;
    shadows += it.trimmed;
    shadowBoxes += static_cast<long long>(it.box.x1 - it.box.x0) * (it.box.y1 - it.box.y0);
    for (int k = 0; k < it.pieceCount; ++k) {
      const DrawPlan::Box& p = plan.pieces()[static_cast<size_t>(it.firstPiece + k)];
      shadowDrawn += static_cast<long long>(p.x1 - p.x0) * (p.y1 - p.y0);
    }
  }
  EXPECT_EQ(shadows, 8);
  EXPECT_LT(shadowDrawn * 4, shadowBoxes);
  EXPECT_LT(plan.drawnArea(), drawn.plainArea);
  EXPECT_LT(drawn.differ, 8 * 70) << "at most a row or a column of a shadow's edge per card";
}

TEST(DrawPlan, TurnedAndMirroredRectanglesShowThePictureTheWayItsCornersSay) {
  Table t;
  auto card = Sprite::whole(cardTexture(49, 68));
  const float turns[4] = {0.f, 90.f, 180.f, 270.f};
  for (int s = 0; s < 4; ++s) t.image(card, {-360.f + 240.f * s, 0.f}, {98.f, 136.f}, turns[s]);
  struct Probe {
    int x, y;
  };
  std::vector<Probe> probes;
  for (int s = 0; s < 4; ++s)
    for (int dx : {-18, 18})
      for (int dy : {-18, 18}) probes.push_back({90 + 120 * s + dx, 480 + dy});

  t.engine.step();
  int rectangles = 0;
  for (const auto& it : t.backend->plan().items()) rectangles += it.kind != DrawPlan::Kind::Triangles;
  EXPECT_EQ(rectangles, 4);
  // The mark sits in the picture's top-left quarter; turning the card counterclockwise by a
  // quarter moves it to the bottom left, then the bottom right, then the top right. (SDL's own
  // copies of turned quads show it elsewhere, so the expectation is worked out, not rendered.)
  const int markProbe[4] = {1, 0, 2, 3};  // probes: left-lower, left-upper, right-lower, right-upper
  for (size_t i = 0; i < probes.size(); ++i) {
    const int card = static_cast<int>(i) / 4, probe = static_cast<int>(i) % 4;
    const auto c = uitest::pixelAt(*t.backend, probes[i].x, probes[i].y);
    const bool mark = probe == markProbe[card];
    EXPECT_TRUE(mark ? uitest::near(c, 200, 30, 30, 4) : uitest::near(c, 40, 30, 160, 4))
        << "card " << card << " probe " << probe << ": " << c.r << "," << c.g << "," << c.b;
  }
}

TEST(DrawPlan, AFrameEqualToTheOneOnScreenIsNotDrawnAgain) {
  Table t;
  Image* img = t.image(Sprite::whole(cardTexture(49, 68)), {0.f, 0.f}, {98.f, 136.f}, 0.f);
  t.engine.step();
  EXPECT_TRUE(t.backend->frameChanged());
  t.engine.step();
  EXPECT_FALSE(t.backend->frameChanged());
  EXPECT_EQ(t.backend->framesSkipped(), 1u);
  EXPECT_TRUE(uitest::near(uitest::pixelAt(*t.backend, 270, 480), 40, 30, 160, 4)) << "the picture stays";

  img->setColor(Color::rgba8(255, 0, 0));
  t.engine.step();
  EXPECT_TRUE(t.backend->frameChanged());
  // New pixels of the same texture count as a change too.
  img->sprite()->texture()->setPixel(24, 34, 0, 255, 0, 255);
  img->sprite()->texture()->markChanged();
  t.engine.step();
  EXPECT_TRUE(t.backend->frameChanged());
}

// A frame in which a little changes is drawn only where it changed, over a kept
// picture of what lies still below it; every frame must equal one drawn whole,
// whatever moves (the top, something under a scaled panel, a picture that comes
// and goes, a move of less than a pixel).
TEST(DrawPlan, AFrameIsDrawnOnlyWhereItChangedAndEqualsOneDrawnWhole) {
  Table t;
  std::string why;
  auto whole = SdlBackend::createHeadless(540, 960, &why);
  ASSERT_TRUE(whole) << why;
  t.felt();
  auto card = Sprite::whole(cardTexture(49, 68));
  Image* stacked = nullptr;
  for (int i = 0; i < 8; ++i) stacked = t.image(card, {-200.f + 24.f * i, -600.f}, {98.f, 136.f}, 0.f);
  // Moves under the panel: the kept picture cannot serve while it does.
  Image* slider = t.image(card, {-100.f, 60.f}, {98.f, 136.f}, 0.f);
  t.image(nullptr, {0.f, 0.f}, {1080.f, 1920.f}, 0.f)->setColor(Color{0.f, 0.f, 0.f, 0.5f});
  // A nine-sliced panel stretched far beyond its picture: scaled copies, which SDL samples
  // differently when clipped, so a box of damage must hold each of them whole.
  auto frame = std::make_shared<Texture>(40, 40, "frame");
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool rim = x < 10 || y < 10 || x >= 30 || y >= 30;
      frame->setPixel(x, y, static_cast<uint8_t>(rim ? 220 : 20 + x * 4), static_cast<uint8_t>(rim ? 190 : 60 + y * 3),
                      rim ? 90 : 40, rim ? 255 : 230);
    }
  Image* panel = t.image(Sprite::create(frame, {0, 0, 40, 40}, {0.5f, 0.5f}, 100.f, {10, 10, 10, 10}), {0.f, 100.f},
                         {700.f, 500.f}, 0.f);
  panel->setType(Image::Type::Sliced);
  Image* badge = t.image(card, {300.f, 300.f}, {98.f, 136.f}, 15.f);
  // Opaque, shrinking: what it hid at first comes to light.
  Image* ring = t.image(Sprite::whole(cardTexture(32, 32)), {-150.f, 120.f}, {160.f, 160.f}, 0.f);

  auto same = [&](const char* when) {
    whole->redrawNextFrame();
    whole->render(t.engine);
    std::vector<uint8_t> px(540u * 960u * 4u);
    SDL_RenderReadPixels(whole->renderer(), nullptr, SDL_PIXELFORMAT_ABGR8888, px.data(), 540 * 4);
    EXPECT_TRUE(t.frame() == px) << when;
  };
  auto damaged = [&] {
    long long a = 0;
    for (const auto& d : t.backend->damage()) a += static_cast<long long>(d.x1 - d.x0) * (d.y1 - d.y0);
    return a;
  };
  t.engine.step();
  same("the first frame");
  for (int i = 1; i <= 8; ++i) {
    RectTransform::of(ring->object())->setLocalScale({1.f - 0.05f * i, 1.f - 0.05f * i, 1.f});
    t.engine.step();
    ASSERT_TRUE(t.backend->frameChanged());
    EXPECT_GT(damaged(), 0) << "pulse " << i;
    // At first the box holds the panel's stretched slices whole; then the still picture under the ring is kept.
    if (i > 4) {
      EXPECT_LT(damaged() * 20, 540 * 960) << "pulse " << i << ": only around the ring";
    }
    same("the ring pulses");
  }
  EXPECT_GT(t.backend->itemsKeptUnder(), 0u) << "what lies still under the ring is kept aside";
  for (int i = 1; i <= 3; ++i) {
    RectTransform::of(slider->object())->setAnchoredPosition({-100.f + 37.f * i, 60.f + 11.f * i});
    t.engine.step();
    same("a card moves under the panel");
  }
  stacked->object()->setAsFirstSibling();
  t.engine.step();
  same("a card goes to the bottom of the pile");
  badge->object()->setActive(false);
  t.engine.step();
  same("a picture goes");
  badge->object()->setActive(true);
  t.engine.step();
  same("it comes back");
  RectTransform::of(stacked->object())->setAnchoredPosition({-200.f + 24.f * 7 + 0.2f, -600.f});
  t.engine.step();
  EXPECT_FALSE(t.backend->frameChanged()) << "a move of less than a pixel draws nothing";
  same("a move of less than a pixel");
  whole.reset();
}
