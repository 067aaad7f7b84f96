/*
 * Computes curved move paths, reparents objects in place and lifts objects onto a canvas layer of
 * their own. The functions keep no state between calls.
 */
#include "framework/widgets/Utils.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Korvane::Quelt {
namespace {
engine::Vec3 lerp(engine::Vec3 a, engine::Vec3 b, float t) { return a + (b - a) * t; }
}  // namespace

std::vector<engine::Vec3> Utils::CalMovePath(engine::Vec3 startPos, engine::Vec3 endPos) {
  const engine::Vec3 control{endPos.x, startPos.y, endPos.z};
  std::vector<engine::Vec3> path;
  path.reserve(10);
  // t from the step count, not summed, so that the last point is endPos exactly.
  for (int k = 1; k <= 10; ++k) {
    const float t = std::min(1.f, static_cast<float>(k) / 10.f);
    // From (0, 0) to (10, 20) the control is (10, 0); at t = 0.5 the inner points (5, 0) and (10,
    // 10) give (7.5, 5).
    path.push_back(lerp(lerp(startPos, control, t), lerp(control, endPos, t), t));
  }
  return path;
}

void Utils::SetParentKeepingPlace(engine::Object* object, engine::Object* parent) {
  if (!object || !parent) return;
  auto* rect = engine::RectTransform::of(object);
  // Read before the parent changes, since the same local place means another world position
  // afterwards.
  const engine::Vec3 world = rect ? rect->position() : engine::Vec3{};
  object->setParent(parent);
  if (rect) rect->setPosition(world);
}

void Utils::SetOwnLayer(engine::Object* object, bool on, int above) {
  if (!object) return;
  auto* layer = object->getComponent<engine::Canvas>();
  if (!layer) {
    // Switching off an object that never had a layer adds no canvas.
    if (!on) return;
    layer = object->addComponent<engine::Canvas>();
  }
  if (on) {
    layer->setEnabled(false);  // the canvas below, not this one
    engine::Canvas* below = engine::Canvas::of(object);
    // A root order of 3 with `above` 2 gives 5; without a canvas below, counting starts at 0.
    const int base = below ? below->rootCanvas()->sortingOrder() : 0;
    layer->setOverrideSorting(true);
    layer->setSortingOrder(base + above);
  }
  layer->setEnabled(on);
}

}  // namespace Korvane::Quelt
