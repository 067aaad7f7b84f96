/*
 * Turns scripted gestures into pointer and key events. The gestures reduce to press, moveTo and
 * release, which all go through push, and push queues one event and steps the engine before the
 * next can follow. Names and objects are first resolved to points, so a target that moves during a
 * gesture is not tracked.
 */
#include "engine/ui/InputInjector.h"

#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Object* InputInjector::find(const std::string& name) const {
  // The whole name is tried first, so an object whose own name contains a slash is found before
  // the name is read as a path.
  if (Object* o = engine_.find(name)) return o;
  const auto slash = name.find('/');
  if (slash != std::string::npos) {
    // Only the first slash splits: "A/B/C" looks up "A" in the engine, then "B/C" from that
    // object.
    if (Object* first = engine_.find(name.substr(0, slash)))
      if (Object* o = first->find(name.substr(slash + 1)); o && o->activeInHierarchy()) return o;
  }
  return nullptr;
}

Vec2 InputInjector::pointOf(const std::string& name) const {
  Object* o = find(name);
  if (!o) throw LookupError("no active object named " + name + " to touch");
  return pointOf(o);
}

Vec2 InputInjector::pointOf(const Object* object) {
  auto* rt = RectTransform::of(object);
  if (!rt) return RectTransform::worldMatrixOf(object).t.xy();
  const Rect r = rt->rect();
  // The rectangle is relative to the pivot, so its centre is rarely the local origin: 100 x 40
  // with pivot (0, 0) has its centre at (50, 20).
  const Vec2 c = r.center();
  return rt->localToWorld().point({c.x, c.y, 0.f}).xy();
}

std::optional<Vec2> InputInjector::touchPointOf(const Object* object) {
  auto* rt = RectTransform::of(object);
  EventSystem* events = EventSystem::current();
  if (!rt || !events) return std::nullopt;
  const Rect r = rt->rect();
  const Matrix toWorld = rt->localToWorld();
  const Vec2 centre = pointOf(object);
  std::optional<Vec2> best;
  float bestDistance = 0.f;
  constexpr int kSteps = 9;
  for (int i = 0; i < kSteps; ++i) {
    for (int j = 0; j < kSteps; ++j) {
      // Samples sit in the middle of the cells, so none lies on the border, and i = 4 gives 4.5 /
      // 9 = 0.5, the exact centre.
      const float fx = (static_cast<float>(i) + 0.5f) / kSteps, fy = (static_cast<float>(j) + 0.5f) / kSteps;
      const Vec2 p = toWorld.point({r.xMin() + fx * r.width, r.yMin() + fy * r.height, 0.f}).xy();
      Graphic* hit = events->raycast(p);
      bool reaches = false;
      // Walking up from the hit object accepts hits on descendants too.
      for (const Object* o = hit ? hit->object() : nullptr; o && !reaches; o = o->parent()) reaches = o == object;
      if (!reaches) continue;
      const float dx = p.x - centre.x, dy = p.y - centre.y, d = dx * dx + dy * dy;
      if (!best || d < bestDistance) {
        best = p;
        bestDistance = d;
      }
    }
  }
  return best;
}

void InputInjector::push(PointerEvent::Type type, Vec2 p) {
  PointerEvent e;
  e.type = type;
  e.pointerId = pointerId_;
  e.position = p;
  // Remembered so that release lifts the pointer where its last event was.
  position_ = p;
  engine_.input().pushPointer(e);
  engine_.step();
}

void InputInjector::press(Vec2 p) { push(PointerEvent::Type::Down, p); }
void InputInjector::moveTo(Vec2 p) { push(PointerEvent::Type::Move, p); }
void InputInjector::release() { push(PointerEvent::Type::Up, position_); }

void InputInjector::tap(Vec2 p, int holdFrames) {
  press(p);
  // The press has already run one frame: holdFrames = 3 adds two more before the release.
  if (holdFrames > 1) engine_.stepFrames(holdFrames - 1);
  release();
}

void InputInjector::dragPath(const std::vector<Vec2>& points) {
  if (points.empty()) return;
  press(points.front());
  for (size_t i = 1; i < points.size(); ++i) moveTo(points[i]);
  release();
}

void InputInjector::drag(Vec2 from, Vec2 to, int steps) {
  if (steps < 1) steps = 1;
  std::vector<Vec2> path;
  // Both ends are included: 4 steps from x = 0 to 80 give 0, 20, 40, 60, 80, a press and four
  // moves.
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    path.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  dragPath(path);
}

void InputInjector::dragBy(const std::string& name, Vec2 by, int steps) {
  const Vec2 from = pointOf(name);
  drag(from, from + by, steps);
}

void InputInjector::key(Key k) {
  engine_.input().pushKey(k);
  engine_.step();
}

}  // namespace engine
