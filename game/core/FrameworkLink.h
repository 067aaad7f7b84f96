#pragma once
// The few framework and engine services the game flow calls that this build
// does not have yet: loading UI modules by name, clearing all tweens, the
// listener volume and the play-time mark. The app installs a stand-in; once
// those services exist the calls go to them directly and this goes away.
#include <string>

namespace Korvane::Quelt {

class FrameworkLink {
 public:
  // The five UI layers, bottom to top.
  enum class Canvas { BgCanvas = 0, GameCanvas = 1, UICanvas = 2, GuideCanvas = 3, OtherCanvas = 4 };

  virtual ~FrameworkLink() = default;
  virtual void LoadModule(const std::string& /*moduleName*/, Canvas /*canvas*/) {}
  virtual void CloseModule(const std::string& /*moduleName*/) {}
  virtual void KillAllTweens() {}
  virtual void SetListenerVolume(float /*volume*/) {}
  virtual void SetRecordedTime() {}
};

}  // namespace Korvane::Quelt
