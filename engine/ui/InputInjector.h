#pragma once
// Scripted input for headless runs and tests: taps, drags along a path and keys,
// aimed at a screen point or at a named object (the centre of its rectangle).
// Each call pushes the events into engine::Input and steps the engine, one
// frame per event, so the event system sees them as it would see a finger.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;
class Object;

class InputInjector {
 public:
  explicit InputInjector(Engine& engine, int pointerId = 0) : engine_(engine), pointerId_(pointerId) {}

  // The screen point at the centre of an object's rectangle. The name is an active object's
  // name ("OkBtn#"), or a path from one ("DemoPanel/OkBtn#"); throws LookupError when missing.
  Vec2 pointOf(const std::string& name) const;
  static Vec2 pointOf(const Object* object);
  Object* find(const std::string& name) const;
  // A point of the object's rectangle where a touch reaches the object or one of
  // its children, not something over it (a card that overlaps its neighbour):
  // of a 9 x 9 grid, the hit nearest the centre. Empty when none reaches it.
  static std::optional<Vec2> touchPointOf(const Object* object);

  // Down (one frame), `holdFrames` - 1 frames held, up (one frame).
  void tap(Vec2 screenPoint, int holdFrames = 1);
  void tap(const std::string& name, int holdFrames = 1) { tap(pointOf(name), holdFrames); }
  void tap(const Object* object, int holdFrames = 1) { tap(pointOf(object), holdFrames); }
  // Down at the first point, a move to each further point (one frame each), up at the last.
  void dragPath(const std::vector<Vec2>& points);
  // A straight drag in `steps` moves.
  void drag(Vec2 from, Vec2 to, int steps = 8);
  void dragBy(const std::string& name, Vec2 by, int steps = 8);

  // Single events, each followed by one frame.
  void press(Vec2 screenPoint);
  void moveTo(Vec2 screenPoint);
  void release();
  void key(Key k);

  int pointerId() const { return pointerId_; }
  Vec2 position() const { return position_; }

 private:
  void push(PointerEvent::Type type, Vec2 p);

  Engine& engine_;
  int pointerId_;
  Vec2 position_;
};

}  // namespace engine
