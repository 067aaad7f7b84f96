#pragma once
// Placeholder: the guided first game. It stays off until the guide exists,
// since nothing could end a guided game yet; its windows show nothing.
#include "framework/tool/Singleton.h"
#include "game/core/IGuideManager.h"

namespace Korvane::Quelt {

class GuideManager : public KorvaneFrame::Tool::Singleton<GuideManager>, public IGuideManager {
 public:
  bool shouldShowPlayGuide() const override { return false; }

 private:
  friend class KorvaneFrame::Tool::Singleton<GuideManager>;
  GuideManager() = default;
};

}  // namespace Korvane::Quelt
