#pragma once
// The screen's size in pixels, read once on first use and kept: the drag
// widgets scale their limits by it. A later change of the screen size is not seen.
#include "framework/tool/Singleton.h"

namespace KorvaneFrame::Tool {

class ScreenWH : public Singleton<ScreenWH> {
 public:
  int width = 0;
  int height = 0;

 private:
  friend class Singleton<ScreenWH>;
  ScreenWH();
};

}  // namespace KorvaneFrame::Tool
