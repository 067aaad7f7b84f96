#pragma once
// A 2D box collider: an axis-aligned box in the object's local space, given by
// its centre offset and its size. The game only fits it to UI rectangles; no
// physics runs on it.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class BoxCollider2D : public Component {
 public:
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 o) { offset_ = o; }
  Vec2 size() const { return size_; }
  void setSize(Vec2 s) { size_ = {s.x < 0.f ? 0.f : s.x, s.y < 0.f ? 0.f : s.y}; }
  bool isTrigger() const { return trigger_; }
  void setIsTrigger(bool on) { trigger_ = on; }
  // Whether a point of the object's local space lies in the box.
  bool overlapLocal(Vec2 p) const;

 private:
  Vec2 offset_;
  Vec2 size_{1.f, 1.f};
  bool trigger_ = false;
};

}  // namespace engine
