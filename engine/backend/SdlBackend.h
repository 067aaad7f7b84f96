#pragma once
// The SDL2 backends: a resizable window with an accelerated (or software)
// renderer, and a headless offscreen target on the software renderer. Both
// draw the same frame and write PNG screenshots.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/DrawPlan.h"
#include "engine/core/Backend.h"
#include "engine/ui/UiRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class SdlBackend : public Backend {
 public:
  // A window of the given size; nullptr with the reason when there is no display.
  static std::unique_ptr<SdlBackend> createWindow(int width, int height, const std::string& title, std::string* why);
  // An offscreen target; never needs a display.
  // An offscreen target in ARGB8888, or in SDL's pixel format `format` (a window's may differ).
  static std::unique_ptr<SdlBackend> createHeadless(int width, int height, std::string* why);
  static std::unique_ptr<SdlBackend> createHeadlessIn(unsigned format, int width, int height, std::string* why);
  ~SdlBackend() override;

  void pump(Engine& engine) override;
  void render(Engine& engine) override;
  void present() override;
  void presentAtOnce() override;
  bool frameChanged() const override { return changed_; }
  void waitForInput(float seconds) override;
  bool saveScreenshot(const std::filesystem::path& file) override;
  bool readFrame(FramePixels& out) override;
  int width() const override { return width_; }
  int height() const override { return height_; }
  bool headless() const override { return window_ == nullptr; }

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  // The UI geometry of the last frame (for tests and benchmarks).
  const DrawList& drawList() const { return drawList_; }
  // What the last drawn frame drew (rectangles, triangles, what was culled).
  const DrawPlan& plan() const { return plan_; }
  // Rectangle copies and overdraw culling, both on by default; benchmarks turn them off to measure them.
  void setPlanOptions(DrawPlan::Options options) {
    planOptions_ = options;
    redraw_ = true;
  }
  // SDL's copies of pictures kept in memory.
  size_t texturesHeld() const { return textures_.size(); }
  // Draws the next frame even if it equals the one on screen (benchmarks of drawing).
  void redrawNextFrame() { redraw_ = true; }
  // Bytes of pixels in those copies.
  size_t textureBytes() const;
  // A picture no frame has drawn for this long gives up SDL's copy.
  static constexpr double kEvictAfterSeconds = 3.0;
  // SDL draw calls in the last frame that was drawn.
  int drawCalls() const { return drawCalls_; }
  // Frames whose draw list equalled the one on screen, so nothing was drawn.
  unsigned long long framesSkipped() const { return framesSkipped_; }
  // The boxes the last frame drawn was drawn in; empty when it was drawn whole.
  const std::vector<DrawPlan::Box>& damage() const { return damage_; }
  // How many items at the bottom of the frame come from their picture kept aside (0: none kept).
  size_t itemsKeptUnder() const { return under_ ? underItems_ : 0; }

 private:
  struct GpuTexture {
    std::array<SDL_Texture*, 9> views{};  // by orientation: 4 turned, 2 mirrored in x, 1 mirrored in y; 8 kCoreView
    unsigned version = 0;
    int wantW = 0, wantH = 0;    // the size asked for
    int pixelW = 0, pixelH = 0;  // the size uploaded
    double lastUsed = 0.0;       // unscaled seconds
    std::weak_ptr<Texture> owner;
  };
  SdlBackend() = default;
  bool upload(const std::shared_ptr<Texture>& texture, int wantW, int wantH, unsigned views);
  static void destroyViews(GpuTexture& g);
  void chooseTextureFormat(const SDL_Surface* target);
  void drawWithMiddle(const DrawPlan::Item& it, const DrawPlan::Box* within);
  void show();  // hands the frame to the window
  void dropUnusedTextures();
  // Works out the plan of the draw list on screen and uploads its pictures.
  void preparePlan();
  void findDamage();
  void keepUnder(size_t items);
  void dropUnder();
  // Fills the box (all of the target for null) with the table's colour.
  void clearTarget(const SDL_Rect* box);
  // Draws the draw list on screen: where the damage says, or all of it over a cleared target.
  void drawFrame();
  void drawItems(size_t from, size_t to, const DrawPlan::Box* within, bool whole);
  void copyRectangle(const DrawPlan::Item& item, bool whole);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  int width_ = 0;
  int height_ = 0;
  bool vsync_ = false;
  unsigned long long lastFrameTicks_ = 0;  // when the last frame was shown; 0 before the first
  int refreshRate_ = 60;
  // Frames a second at most where SDL's own renderer draws every pixel on the CPU (no GPU):
  // the rate a phone's card game keeps to spare its battery, half the display's.
  static constexpr int kCpuFrameRate = 30;
  DrawList drawList_;  // on screen
  DrawList building_;  // the frame being built, swapped in when it differs
  bool changed_ = true;
  bool redraw_ = true;  // the window lost its picture (shown, resized, device reset)
  unsigned long long framesSkipped_ = 0;
  unsigned wakeEvent_ = 0;
  DrawPlan plan_;       // of drawList_
  DrawPlan shownPlan_;  // of the frame before it
  DrawPlan::Options planOptions_;
  // The target keeps its pixels from one frame to the next (the headless surface, the
  // window's surface under SDL's own renderer), so a frame redraws only its damage.
  bool keepsPicture_ = false;
  // The pixel format pictures are held in: the target's own where SDL draws on the CPU, so that
  // copies and blends need no conversion of every pixel.
  unsigned textureFormat_ = 0;
  // The target's own format, in which SDL copies the middle of a tilted card texel by texel
  // (0: no such copies); a picture in another format gets a view in it (kCoreView).
  unsigned coreFormat_ = 0;
  static constexpr int kCoreView = 8;
  std::vector<DrawPlan::Box> damage_;  // of the last frame drawn; empty: all of it
  // The picture of the first underItems_ items, kept while they stay as they are.
  SDL_Texture* under_ = nullptr;
  size_t underItems_ = 0;
  // Drawn frames in a row whose first steadyHead_ items stayed as they were.
  static constexpr int kSteadyFrames = 3;
  size_t steadyHead_ = 0;
  int steadyFrames_ = 0;
  std::vector<bool> ready_;  // per command of the frame: its texture is uploaded
  std::vector<int> indices_;       // the triangles of one batch
  int drawCalls_ = 0;
  std::unordered_map<uint64_t, GpuTexture> textures_;
  double now_ = 0.0;
  double lastSweep_ = 0.0;
};

}  // namespace engine
