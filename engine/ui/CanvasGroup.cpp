/*
 * Combines the canvas groups from an object up through its parents. The three effective values
 * share one walk, forGroups, and are computed anew on each call; with no group they are 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/UiKind.h"

namespace engine {

CanvasGroup::CanvasGroup() { addKinds(kCanvasGroupKind); }

void CanvasGroup::setAlpha(float a) { alpha_ = std::clamp(a, 0.f, 1.f); }

bool CanvasGroup::isRaycastLocationValid(Vec2) const { return blocksRaycasts_; }

namespace {
// The stop flag is acted on only after all groups of the object were visited, so a sibling group
// still counts.
template <class F>
void forGroups(const Object* o, F&& f) {
  for (; o; o = o->parent()) {
    bool stop = false;
    for (auto* g : o->getComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      f(g);
      if (g->ignoreParentGroups()) stop = true;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::effectiveAlpha(const Object* object) {
  float a = 1.f;
  forGroups(object, [&](const CanvasGroup* g) { a *= g->alpha(); });
  return a;
}

bool CanvasGroup::effectiveInteractable(const Object* object) {
  bool on = true;
  forGroups(object, [&](const CanvasGroup* g) { on = on && g->interactable(); });
  return on;
}

bool CanvasGroup::effectiveBlocksRaycasts(const Object* object) {
  bool on = true;
  forGroups(object, [&](const CanvasGroup* g) { on = on && g->blocksRaycasts(); });
  return on;
}

}  // namespace engine
