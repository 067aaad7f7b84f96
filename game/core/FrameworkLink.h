#pragma once
// The framework services the game flow calls, behind one seam so that tests can
// watch the calls: loading and closing UI modules by name, clearing all tweens,
// the listener volume and the play-time mark. The defaults of the last three go
// to the real services; module loading is routed by the app, which knows which
// screens have templates.
#include <string>

namespace Korvane::Quelt {

class FrameworkLink {
 public:
  // The five UI layers, bottom to top.
  enum class Canvas { BgCanvas = 0, GameCanvas = 1, UICanvas = 2, GuideCanvas = 3, OtherCanvas = 4 };

  virtual ~FrameworkLink() = default;
  virtual void LoadModule(const std::string& /*moduleName*/, Canvas /*canvas*/) {}
  virtual void CloseModule(const std::string& /*moduleName*/) {}
  virtual void KillAllTweens();
  virtual void SetListenerVolume(float volume);
  virtual void SetRecordedTime();
};

}  // namespace Korvane::Quelt
