/*
 * Holds the tokens and canvases in one function-local static, filled by the first accessor that
 * needs them. Both the token and the canvas accessors call Init themselves, so callers need no
 * set-up order beyond a current engine with its scene loaded.
 */
#include "framework/tool/SystemDefine.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "framework/ui/CanvasType.h"

namespace KorvaneFrame::Tool {

SystemDefine::State& SystemDefine::state() {
  static State s;
  // Registered once, on the first call. The reset puts back an uninitialised State, so the next
  // use looks the canvases up again.
  static const engine::StaticReset reset([] { s = State{}; });
  return s;
}

void SystemDefine::Init() {
  auto& s = state();
  if (s.initialised) return;
  // Set before the lookups, so a canvas that was not found is not searched for again.
  s.initialised = true;
  s.tokens = {"#", "*"};
  s.canvases.clear();
  auto& eng = engine::Engine::current();
  for (std::string_view tag : KorvaneFrame::UI::CanvasTags) {
    engine::Object* found = eng.findWithTag(std::string(tag));
    if (!found) engine::Log::error("SystemDefine: no active canvas tagged \"" + std::string(tag) + "\"");
    // A missing canvas still takes its place in the list, which keeps the indices in step with
    // CanvasTags: without "GameCanvas", "UICanvas" is still at 2.
    s.canvases.push_back(found ? found->weak() : engine::WeakRef<engine::Object>{});
  }
}

bool SystemDefine::Initialised() { return state().initialised; }

const std::vector<std::string>& SystemDefine::Important_Widget_Token() {
  Init();
  return state().tokens;
}

engine::Object* SystemDefine::CanvasAt(int index) {
  Init();
  auto& c = state().canvases;
  return index >= 0 && index < static_cast<int>(c.size()) ? c[static_cast<size_t>(index)].get() : nullptr;
}

engine::Object* SystemDefine::canvas() { return CanvasAt(0); }
engine::Object* SystemDefine::gameCanvas() { return CanvasAt(1); }
engine::Object* SystemDefine::uiCanvas() { return CanvasAt(2); }
engine::Object* SystemDefine::guideCanvas() { return CanvasAt(3); }
engine::Object* SystemDefine::otherCanvas() { return CanvasAt(4); }

}  // namespace KorvaneFrame::Tool
