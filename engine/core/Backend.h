#pragma once
// What the engine needs of a platform: events in, frames out. The SDL window
// and the headless offscreen target implement it; the core never sees SDL.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

class Engine;

// A frame read back: 24-bit RGB, rows from the top, no padding.
struct FramePixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Delivers pending events (input, focus, quit) to the engine.
  virtual void pump(Engine& engine) = 0;
  // Draws the frame.
  virtual void render(Engine& engine) = 0;
  // Shows the frame and waits for the next one (vsync or a limiter); headless returns at once.
  virtual void present() = 0;
  // Shows the frame without holding it to the frame rate: the first frame of a new scene follows.
  virtual void presentAtOnce() { present(); }
  // Whether the last render() changed the picture; a backend that finds the
  // frame's draw list equal to the one on screen skips drawing and answers false.
  virtual bool frameChanged() const { return true; }
  // Blocks until input (or posted work) arrives or the seconds have passed; headless returns at once.
  virtual void waitForInput(float /*seconds*/) {}
  virtual bool saveScreenshot(const std::filesystem::path& file) = 0;
  // The whole frame last drawn, read back after render() (routines waiting for
  // the end of the frame run then); false when it cannot be read.
  virtual bool readFrame(FramePixels& /*out*/) { return false; }
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual bool headless() const = 0;
};

}  // namespace engine
