/*
 * Measures the background rectangle into two statics that any code can read. The first frame
 * measures it, and later updates measure again only when its size differs from the statics.
 */
#include "framework/widgets/CanvasSize.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/ui/RectTransform.h"

float CanvasSize::Width = 1080.f;
float CanvasSize::Height = 1920.f;

namespace {
// Must repeat the values of the definitions above, or a reset would leave another reference size
// than a fresh start.
const engine::StaticReset resetCanvasSize([] {
  CanvasSize::Width = 1080.f;
  CanvasSize::Height = 1920.f;
});
}  // namespace

engine::RectTransform* CanvasSize::bgRect() const { return bgRect_.get(); }

void CanvasSize::setBgRect(engine::RectTransform* r) {
  bgRect_ = r ? r->weakAs(r) : engine::WeakRef<engine::RectTransform>();
}

void CanvasSize::onFirstFrame() { GetCanvasSize(); }

void CanvasSize::onUpdate() {
  auto* rt = bgRect_.get();
  // Returning here keeps a missing background from logging the warning of GetCanvasSize on every
  // update.
  if (!rt) return;
  const engine::Rect r = rt->rect();
  if (r.width != Width || r.height != Height) GetCanvasSize();
}

void CanvasSize::GetCanvasSize() {
  auto* rt = bgRect_.get();
  if (!rt) {
    engine::Log::warning("CanvasSize: no background rectangle; the canvas keeps the reference size");
    return;
  }
  const engine::Rect r = rt->rect();
  Height = r.height;
  Width = r.width;
}
