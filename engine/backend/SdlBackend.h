#pragma once
// The SDL2 backends: a resizable window with an accelerated (or software)
// renderer, and a headless offscreen target on the software renderer. Both
// draw the same frame and write PNG screenshots.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/ui/UiRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SdlBackend : public Backend {
 public:
  // A window of the given size; nullptr with the reason when there is no display.
  static std::unique_ptr<SdlBackend> createWindow(int width, int height, const std::string& title, std::string* why);
  // An offscreen target; never needs a display.
  static std::unique_ptr<SdlBackend> createHeadless(int width, int height, std::string* why);
  ~SdlBackend() override;

  void pump(Engine& engine) override;
  void render(Engine& engine) override;
  void present() override;
  bool saveScreenshot(const std::filesystem::path& file) override;
  bool readFrame(FramePixels& out) override;
  int width() const override { return width_; }
  int height() const override { return height_; }
  bool headless() const override { return window_ == nullptr; }

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  // The UI geometry of the last frame (for tests and benchmarks).
  const DrawList& drawList() const { return drawList_; }
  // SDL_RenderGeometry calls in the last frame.
  int drawCalls() const { return drawCalls_; }

 private:
  struct GpuTexture {
    SDL_Texture* texture = nullptr;
    unsigned version = 0;
    std::weak_ptr<Texture> owner;
  };
  SdlBackend() = default;
  SDL_Texture* upload(const std::shared_ptr<Texture>& texture);
  void dropUnusedTextures();
  void drawUi();
  void drawFlat(SDL_Texture* t, const Texture& tex, const DrawVertex* v, int vertexCount, const int* in, int count);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  int width_ = 0;
  int height_ = 0;
  bool vsync_ = false;
  unsigned long long lastFrameTicks_ = 0;
  int refreshRate_ = 60;
  DrawList drawList_;
  std::vector<int> indices_;          // one command's indices as SDL gets them
  std::vector<DrawVertex> vertices_;  // one command's vertices as SDL gets them
  std::vector<int> quad_;             // the six indices under test as a flat rectangle
  int drawCalls_ = 0;
  std::unordered_map<uint64_t, GpuTexture> textures_;
  unsigned long long frames_ = 0;
};

}  // namespace engine
