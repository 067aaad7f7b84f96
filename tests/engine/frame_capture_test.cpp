// The end-of-frame capture: a routine waiting for the end of the frame reads
// back the frame drawn in that same frame (not the one before), top row first,
// also when the frame was unchanged and so not drawn again, and its JPEG
// decodes to the screen's size and colours; with drawing on demand only the
// frames read are drawn. Headless always; in a window where
// there is a display (the window case skips under the test runner's dummy
// video driver; run it under Xvfb with SDL_VIDEODRIVER=x11, and
// SDL_RENDER_DRIVER=opengl for a back buffer that is lost once shown).
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "engine/backend/JpegEncoder.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

constexpr int kWidth = 90;
constexpr int kHeight = 160;

// Gives the fill a new colour every frame, in the frame's update, while it paints.
struct Painter : Component {
  Image* fill = nullptr;
  int frame = 0;
  bool paints = true;
  static Color ColourOf(int frame) { return Color::rgba8(static_cast<uint8_t>(40 * (frame % 6)), 200, 30); }
  void onUpdate() override {
    if (paints) fill->setColor(ColourOf(++frame));
  }
};

struct Shot {
  int painted = -1;  // the Painter's frame when the shot was taken
  FramePixels pixels;
};

Routine CaptureAtEndOfFrame(Backend* backend, Painter* painter, std::vector<Shot>* shots, int count) {
  for (int i = 0; i < count; ++i) {
    co_yield Wait::endOfFrame();
    Shot s;
    s.painted = painter->frame;
    backend->readFrame(s.pixels);
    shots->push_back(std::move(s));
  }
}

const uint8_t* PixelAt(const FramePixels& f, int x, int yFromTop) {
  return &f.rgb[(static_cast<size_t>(yFromTop) * f.width + x) * 3];
}

struct FrameCaptureTest : ::testing::TestWithParam<bool> {
  void SetUp() override {
    std::string why;
    window = GetParam();
    if (window) {
      backend = SdlBackend::createWindow(kWidth, kHeight, "frame capture", &why);
      if (!backend) GTEST_SKIP() << why;
    } else {
      backend = SdlBackend::createHeadless(kWidth, kHeight, &why);
    }
    ASSERT_TRUE(backend) << why;
    engine.setBackend(backend.get());
    Object* canvas = engine.createObject("Canvas");
    canvas->addComponent<Canvas>();
    canvas->addComponent<CanvasScaler>();
    Object* fill = engine.createObject("Fill", canvas);
    RectTransform::ensure(fill)->stretchToParent();
    // A white band along the top edge shows which way up the rows come.
    Object* band = engine.createObject("Band", canvas);
    RectTransform* r = RectTransform::ensure(band);
    r->setAnchorMin({0.f, 1.f});
    r->setAnchorMax({1.f, 1.f});
    r->setPivot({0.5f, 1.f});
    r->setSizeDelta({0.f, 200.f});
    band->addComponent<Image>()->setColor(Color::white());
    painter = engine.createObject("Painter")->addComponent<Painter>();
    painter->fill = fill->addComponent<Image>();
  }
  void TearDown() override {
    engine.setBackend(nullptr);
    backend.reset();
    if (window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // A frame as the window's loop runs it: shown only when its picture changed.
  void Frame() {
    engine.step();
    if (backend->frameChanged()) backend->present();
  }

  Engine engine{EngineConfig{}};
  std::unique_ptr<SdlBackend> backend;
  Painter* painter = nullptr;
  bool window = false;
};

TEST_P(FrameCaptureTest, ReadsTheFrameOfItsOwnFrameTopRowFirstOncePerFrame) {
  Frame();
  std::vector<Shot> shots;
  painter->startRoutine(CaptureAtEndOfFrame(backend.get(), painter, &shots, 3));
  EXPECT_TRUE(shots.empty()) << "waits for the frame's end, not now";
  Frame();
  ASSERT_EQ(shots.size(), 1u) << "resumed in the frame it waited in";
  Frame();
  Frame();
  Frame();
  ASSERT_EQ(shots.size(), 3u) << "once per frame, then ended";

  for (const Shot& s : shots) {
    ASSERT_EQ(s.pixels.width, kWidth);
    ASSERT_EQ(s.pixels.height, kHeight);
    ASSERT_EQ(s.pixels.rgb.size(), static_cast<size_t>(kWidth * kHeight * 3));
    const Color32 want = Painter::ColourOf(s.painted).to32();
    const uint8_t* mid = PixelAt(s.pixels, kWidth / 2, kHeight * 3 / 4);
    EXPECT_NEAR(mid[0], want.r, 2) << "the colour painted in the shot's own frame";
    EXPECT_NEAR(mid[1], want.g, 2);
    const uint8_t* top = PixelAt(s.pixels, kWidth / 2, 1);
    EXPECT_EQ(top[0] + top[1] + top[2], 3 * 255) << "the top band in the first rows";
  }
  EXPECT_EQ(shots[1].painted, shots[0].painted + 1);
}

// A frame equal to the one on screen is not drawn again; the capture still reads it whole.
TEST_P(FrameCaptureTest, AnUnchangedFrameIsReadAsShown) {
  Frame();
  Frame();
  painter->paints = false;
  Frame();
  Frame();
  ASSERT_FALSE(backend->frameChanged());
  std::vector<Shot> shots;
  painter->startRoutine(CaptureAtEndOfFrame(backend.get(), painter, &shots, 1));
  Frame();
  ASSERT_EQ(shots.size(), 1u);
  const Color32 want = Painter::ColourOf(painter->frame).to32();
  const uint8_t* mid = PixelAt(shots[0].pixels, kWidth / 2, kHeight * 3 / 4);
  EXPECT_NEAR(mid[0], want.r, 2);
  EXPECT_NEAR(mid[1], want.g, 2);
  EXPECT_NEAR(mid[2], want.b, 2);
}

// A headless match draws only the frames that are read: the capture still gets
// its own frame's picture, and the frames after it, unread, are not drawn.
TEST_P(FrameCaptureTest, WithoutDrawingEveryFrameOnlyTheFramesReadAreDrawn) {
  engine.setDrawEveryFrame(false);
  Frame();
  Frame();
  std::vector<Shot> shots;
  painter->startRoutine(CaptureAtEndOfFrame(backend.get(), painter, &shots, 1));
  Frame();
  ASSERT_EQ(shots.size(), 1u);
  const Color32 want = Painter::ColourOf(shots[0].painted).to32();
  EXPECT_NEAR(PixelAt(shots[0].pixels, kWidth / 2, kHeight * 3 / 4)[0], want.r, 2);
  Frame();
  Frame();
  FramePixels later;
  ASSERT_TRUE(backend->readFrame(later));
  EXPECT_NE(painter->frame, shots[0].painted);
  EXPECT_NEAR(PixelAt(later, kWidth / 2, kHeight * 3 / 4)[0], want.r, 2) << "still the captured frame's picture";
}

TEST_P(FrameCaptureTest, AWaitEndsWithItsOwnerDeactivated) {
  std::vector<Shot> shots;
  painter->startRoutine(CaptureAtEndOfFrame(backend.get(), painter, &shots, 2));
  painter->object()->setActive(false);
  Frame();
  EXPECT_TRUE(shots.empty());
  EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_P(FrameCaptureTest, TheJpegDecodesToTheScreenSizeAndColours) {
  std::vector<Shot> shots;
  painter->startRoutine(CaptureAtEndOfFrame(backend.get(), painter, &shots, 1));
  Frame();
  ASSERT_EQ(shots.size(), 1u);
  std::string why;
  auto jpeg = JpegEncoder::encode(shots[0].pixels, JpegEncoder::kDefaultQuality, &why);
  ASSERT_TRUE(jpeg) << why;
  ASSERT_GT(jpeg->size(), 3u);
  EXPECT_EQ(static_cast<uint8_t>((*jpeg)[0]), 0xFF);
  EXPECT_EQ(static_cast<uint8_t>((*jpeg)[1]), 0xD8) << "a JPEG start-of-image marker";

  SDL_Surface* decoded = IMG_LoadTyped_RW(SDL_RWFromConstMem(jpeg->data(), static_cast<int>(jpeg->size())), 1, "JPG");
  ASSERT_NE(decoded, nullptr) << SDL_GetError();
  EXPECT_EQ(decoded->w, kWidth);
  EXPECT_EQ(decoded->h, kHeight);
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGB24, 0);
  ASSERT_NE(rgb, nullptr);
  const auto* row = static_cast<const uint8_t*>(rgb->pixels) + static_cast<size_t>(kHeight * 3 / 4) * rgb->pitch;
  const Color32 want = Painter::ColourOf(shots[0].painted).to32();
  EXPECT_NEAR(row[(kWidth / 2) * 3 + 1], want.g, 12) << "lossy, but the colour is kept";
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(decoded);
}

INSTANTIATE_TEST_SUITE_P(Backends, FrameCaptureTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Window" : "Headless"; });

TEST(JpegEncoder, RefusesAFrameWhosePixelsDoNotMatchItsSize) {
  for (FramePixels bad : {FramePixels{}, FramePixels{4, 4, std::vector<uint8_t>(10)}}) {
    std::string why;
    EXPECT_FALSE(JpegEncoder::encode(bad, 75, &why));
    EXPECT_FALSE(why.empty());
  }
}

}  // namespace
