// Pictures read from files: held at the size they are drawn at (the content
// scale of the screen times their sprites' art scale, or the exact size of a
// full-screen picture), released once the renderer holds them and decoded again
// on demand; the renderer lets go of pictures nobody draws. And the opaque core
// that culling trusts.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

#include "engine/backend/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A PNG of the given size whose alpha the function decides (colour: a gradient).
fs::path writePng(const std::string& name, int w, int h, const std::function<uint8_t(int, int)>& alpha) {
  // The process id in the folder name keeps test processes that run side by side apart. Within one
  // process a name used twice overwrites the earlier file: "felt" is written at 108 x 192 by one
  // test and at 360 x 640 by another, so each writes its picture just before loading it.
  const fs::path dir = fs::temp_directory_path() / ("quelt_texture_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows are stepped by pitch, not by w * 4, because SDL may pad them. RGBA32 names the order
      // of the bytes in memory, so p[3] is alpha on any machine.
      uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      // The division rounds down, so red never falls from one column to the next and stays below
      // 255: for w = 100 the last column gets 99 * 255 / 100 = 252. The shrinking test relies on
      // that order.
      p[0] = static_cast<uint8_t>(x * 255 / w);
      p[1] = static_cast<uint8_t>(y * 255 / h);
      p[2] = 90;
      p[3] = alpha(x, y);
    }
  const fs::path file = dir / (name + ".png");
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  return file;
}

uint8_t opaque(int, int) { return 255; }

// An engine drawing through a headless backend of the given window size. The backend is declared
// after the engine and so is destroyed before it; the destructor therefore unhooks it first, or
// the engine would be left with a dangling pointer while it shuts down.
struct Screen {
  Engine engine;
  std::unique_ptr<SdlBackend> backend;
  Object* canvas = nullptr;
  static EngineConfig config(int w, int h) {
    EngineConfig c;
    c.width = w;
    c.height = h;
    return c;
  }
  Screen(int w, int h) : engine(config(w, h)) {
    backend = SdlBackend::createHeadless(w, h, nullptr);
    engine.setBackend(backend.get());
    canvas = engine.createObject("Canvas");
    canvas->addComponent<Canvas>();
    canvas->addComponent<CanvasScaler>();  // 1080 x 1920, matching the width
  }
  ~Screen() { engine.setBackend(nullptr); }
  // Stretched, the picture fills the canvas and so the window. Otherwise it takes its size from
  // the sprite, which is why setNativeSize comes after setSprite.
  Image* show(const std::shared_ptr<Sprite>& sprite, bool stretch) {
    Object* o = engine.createObject("Picture", canvas);
    auto* rt = RectTransform::ensure(o);
    if (stretch) rt->stretchToParent();
    auto* img = o->addComponent<Image>();
    img->setSprite(sprite);
    if (!stretch) img->setNativeSize();
    return img;
  }
};

}  // namespace

TEST(TextureSize, AFilesPictureIsHeldAtItsDrawnScaleAndReleasedOnceUploaded) {
  const fs::path file = writePng("card", 392, 544, opaque);
  struct Case {
    int w, h;           // screen
    int heldW, heldH;   // pixels held for art of 200 pixels per unit
  };
  // The canvas scale is the width over 1080, and art of 200 pixels per unit is drawn at half its
  // pixel size. At a width of 540 that makes 392 * 0.5 * 0.5 = 98 and 544 * 0.25 = 136; at 1080
  // only the art's half remains, giving 196 x 272.
  for (Case c : {Case{540, 960, 98, 136}, Case{1080, 1920, 196, 272}, Case{270, 480, 49, 68}}) {
    Screen screen(c.w, c.h);
    auto tex = Texture::load(file);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 392);
    EXPECT_FALSE(tex->hasPixels()) << "nothing decoded before it is needed";
    screen.show(Sprite::create(tex, {0, 0, 392, 544}, {0.5f, 0.5f}, 200.f), false);
    screen.engine.step();
    EXPECT_EQ(tex->pixelWidth(), c.heldW) << c.w;
    EXPECT_EQ(tex->pixelHeight(), c.heldH) << c.w;
    EXPECT_EQ(tex->width(), 392) << "texture coordinates still count against the file's size";
    EXPECT_FALSE(tex->hasPixels()) << "released once the renderer holds it";
    // This has to stay the last check: asking for the pixels decodes the file again, after which
    // the release could no longer be seen.
    EXPECT_EQ(tex->pixels().size(), static_cast<size_t>(c.heldW) * c.heldH * 4) << "decoded again on demand";
  }
}

TEST(TextureSize, AFullScreenPictureIsHeldAtTheWindowsSize) {
  const fs::path file = writePng("felt", 108, 192, opaque);
  // The 108 x 192 file is smaller than each of these windows, so it is held enlarged. At 1080 x
  // 2400 the sides grow by different factors, 10 and 12.5: the window decides the size, not the
  // file's proportions.
  for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 2400}, std::pair{720, 1280}}) {
    Screen screen(w, h);
    auto tex = Texture::load(file);
    screen.show(Sprite::whole(tex), true);
    screen.engine.step();
    EXPECT_EQ(tex->pixelWidth(), w);
    EXPECT_EQ(tex->pixelHeight(), h);
  }
}

TEST(TextureSize, TheRendererLetsGoOfPicturesNobodyDrawsOrHolds) {
  Screen screen(540, 960);
  auto tex = Texture::load(writePng("badge", 64, 64, opaque));
  Image* img = screen.show(Sprite::whole(tex), false);
  screen.engine.step();
  // The count is compared with this baseline and not with fixed numbers, so other textures the
  // backend may hold do not matter.
  const size_t held = screen.backend->texturesHeld();
  img->object()->setActive(false);
  // Two seconds beyond the limit, at 60 frames a second. The test still holds tex all this while,
  // so the drop in the count comes from the picture not being drawn and not from the texture's
  // end.
  screen.engine.stepFrames(static_cast<int>(SdlBackend::kEvictAfterSeconds * 60) + 120);
  EXPECT_EQ(screen.backend->texturesHeld(), held - 1) << "not drawn for a while";
  img->object()->setActive(true);
  screen.engine.step();
  EXPECT_EQ(screen.backend->texturesHeld(), held) << "drawn again: uploaded again";
  EXPECT_EQ(tex->pixelWidth(), 32);
}

TEST(TextureSize, TheOpaqueCoreHoldsOnlyOpaquePixels) {
  struct Case {
    const char* name;
    std::function<uint8_t(int, int)> alpha;
    bool empty;
    float inset;  // at least, on every side, in texture coordinates
  };
  // cx and cy measure how far a pixel lies into a corner's band and are 0 between the bands. Pixel
  // (3, 3) gives 81 + 81 = 162 > 144 and is clear; (4, 4) gives 128 and is opaque. Hence the inset
  // of at least 0.03 asked for below.
  auto rounded = [](int x, int y) {
    const int r = 12, cx = x < r ? r - x : x > 99 - r ? x - (99 - r) : 0, cy = y < r ? r - y : y > 99 - r ? y - (99 - r) : 0;
    return static_cast<uint8_t>(cx * cx + cy * cy > r * r ? 0 : 255);
  };
  // Opaque from 30 to 48 pixels around the centre, clear within and beyond. Opaque pixels exist,
  // yet the core is expected to be empty.
  auto ring = [](int x, int y) {
    const int d = (x - 50) * (x - 50) + (y - 50) * (y - 50);
    return static_cast<uint8_t>(d < 30 * 30 || d > 48 * 48 ? 0 : 255);
  };
  // In "soft edge" just the last column is half clear. Its inset of 0 demands nothing, so the
  // pixel scan is what fails if the core takes in column 99.
  for (const Case& c : {Case{"opaque", opaque, false, 0.f}, Case{"rounded", rounded, false, 0.03f},
                        Case{"ring", ring, true, 0.f}, Case{"soft edge", [](int x, int) { return uint8_t(x < 99 ? 255 : 128); }, false, 0.f}}) {
    auto tex = Texture::load(writePng(c.name, 100, 100, c.alpha));
    // Prepared at the file's own size, so a texture coordinate times 100 is a pixel index in the
    // scan below.
    tex->preparePixels(100, 100);
    const auto core = tex->opaqueCore();
    EXPECT_EQ(core.empty(), c.empty) << c.name;
    if (core.empty()) continue;
    EXPECT_GE(core.u0, c.inset) << c.name;
    EXPECT_GE(core.v0, c.inset) << c.name;
    const auto& px = tex->pixels();
    for (int y = static_cast<int>(core.v0 * 100); y < static_cast<int>(core.v1 * 100); ++y)
      for (int x = static_cast<int>(core.u0 * 100); x < static_cast<int>(core.u1 * 100); ++x)
        ASSERT_EQ(px[(static_cast<size_t>(y) * 100 + x) * 4 + 3], 255) << c.name << " at " << x << "," << y;
  }
}

// Shrunk by a whole factor, each pixel is the average of its block weighed by alpha, so that
// clear pixels lend no colour; by any other factor the picture keeps its gradients.
TEST(TextureSize, AShrunkPictureAveragesItsBlocksAndClearPixelsLendNoColour) {
  // Alpha takes the values 0, 60, 120, 180 and 240 and differs between neighbours, so clear and
  // solid pixels share blocks.
  const fs::path file = writePng("blocks", 64, 48, [](int x, int y) { return static_cast<uint8_t>((x * 7 + y * 13) % 5 * 60); });
  SDL_Surface* src = IMG_Load(file.c_str());
  ASSERT_TRUE(src);
  auto at = [&](int x, int y) { return static_cast<const uint8_t*>(src->pixels) + y * src->pitch + x * 4; };
  Screen screen(540, 960);
  // 64 and 48 divide by both factors, so each result pixel covers a whole block of k x k.
  for (int k : {2, 4}) {
    auto tex = Texture::load(file);
    ASSERT_TRUE(tex->preparePixels(64 / k, 48 / k));
    const auto& px = tex->pixels();
    for (int y = 0; y < 48 / k; ++y)
      for (int x = 0; x < 64 / k; ++x) {
        long rgb[3] = {0, 0, 0}, a = 0;
        for (int j = 0; j < k; ++j)
          for (int i = 0; i < k; ++i) {
            const uint8_t* p = at(x * k + i, y * k + j);
            for (int c = 0; c < 3; ++c) rgb[c] += p[c] * p[3];
            a += p[3];
          }
        const uint8_t* q = &px[(static_cast<size_t>(y) * (64 / k) + static_cast<size_t>(x)) * 4];
        // For k = 2 the first block has alphas 0, 120, 180 and 0: 300 / 4 = 75. Its reds are 0, 3,
        // 0 and 3, and weighed by alpha they give 360 / 300 = 1.2, where a plain average would
        // give 1.5.
        EXPECT_NEAR(q[3], a / double(k * k), 0.5) << k << ": " << x << "," << y;
        // A block with no alpha has no defined colour, and the division below would be by zero.
        for (int c = 0; c < 3 && a > 0; ++c) {
          EXPECT_NEAR(q[c], rgb[c] / double(a), 0.5) << k << ": " << x << "," << y;
        }
      }
  }
  SDL_FreeSurface(src);
  // The picture's red grows with x and its green with y: so must the result's, by any factor.
  auto tex = Texture::load(writePng("plain", 60, 45, opaque));
  // 60 / 37 and 45 / 29 are not whole, so there are no exact blocks to compare with; the order of
  // neighbouring pixels is tested instead.
  ASSERT_TRUE(tex->preparePixels(37, 29));
  const auto& px = tex->pixels();
  for (int y = 0; y < 29; ++y)
    for (int x = 0; x < 37; ++x) {
      const size_t i = (static_cast<size_t>(y) * 37 + static_cast<size_t>(x)) * 4;
      if (x > 0) {
        EXPECT_GE(px[i], px[i - 4]) << x << "," << y;
      }
      if (y > 0) {
        EXPECT_GE(px[i + 1], px[i + 1 - 37 * 4]) << x << "," << y;
      }
      EXPECT_EQ(px[i + 3], 255);
    }
}

TEST(TextureSize, AJpegIsSizedFromItsHeaderAndDecodedWhenDrawn) {
  const fs::path png = writePng("felt", 360, 640, opaque);
  SDL_Surface* s = IMG_Load(png.c_str());
  ASSERT_TRUE(s);
  const fs::path jpg = png.parent_path() / "felt.jpg";
  ASSERT_EQ(IMG_SaveJPG(s, jpg.c_str(), 92), 0);
  SDL_FreeSurface(s);
  Screen screen(540, 960);
  auto tex = Texture::load(jpg);
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 360);
  EXPECT_EQ(tex->height(), 640);
  EXPECT_FALSE(tex->hasPixels()) << "nothing decoded before it is needed";
  // No picture is shown and no frame is stepped here, so the decoded pixels stay in the texture
  // for the checks that follow.
  ASSERT_TRUE(tex->preparePixels(180, 320));
  EXPECT_EQ(tex->pixels().size(), 180u * 320u * 4u);
  // JPEG stores no alpha; the decoder has to fill it in as opaque.
  EXPECT_EQ(tex->pixels()[3], 255);
}
