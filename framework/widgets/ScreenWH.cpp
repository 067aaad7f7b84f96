/*
 * Copies the current engine's screen size at construction; without an engine both sizes stay 0.
 */
#include "framework/widgets/ScreenWH.h"

#include "engine/core/Engine.h"

namespace KorvaneFrame::Tool {

ScreenWH::ScreenWH() {
  if (!engine::Engine::hasCurrent()) return;
  width = engine::Engine::current().screenWidth();
  height = engine::Engine::current().screenHeight();
}

}  // namespace KorvaneFrame::Tool
