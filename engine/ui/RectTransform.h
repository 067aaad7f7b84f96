#pragma once
// The rectangle of a UI object: anchors in the parent's rectangle, pivot,
// anchored position and size delta. Local position, rotation and scale live in
// the object's engine::Transform; the anchored position is kept in step with
// it, so writing either one is seen through the other (also after the parent
// has been resized). World units are screen pixels, origin bottom left.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Geometry.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  RectTransform();
  enum class Axis { Horizontal, Vertical };

  // The rect transform of an object, or null.
  static RectTransform* of(const Object* object);
  // Adds one when the object has none.
  static RectTransform* ensure(Object* object);

  Vec2 anchorMin() const { return anchorMin_; }
  void setAnchorMin(Vec2 v);
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchorMax(Vec2 v);
  Vec2 pivot() const { return pivot_; }
  // Keeps the anchored position: the rectangle moves around the pivot point.
  void setPivot(Vec2 v);
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 v);
  Vec3 anchoredPosition3D() const;
  void setAnchoredPosition3D(Vec3 v);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vec2 v);
  // Offsets of the lower-left and upper-right corners from their anchors.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void setOffsetMin(Vec2 v);
  void setOffsetMax(Vec2 v);
  // Anchors to the parent's corners with no offset: the object covers its parent.
  void stretchToParent();
  // Sets the size along one axis, keeping the anchors.
  void setSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in local space (x, y relative to the pivot).
  Rect rect() const;
  Vec2 size() const { return rect().size(); }

  Vec3 localPosition() const;
  void setLocalPosition(Vec3 v);
  Vec3 position() const;  // world
  void setPosition(Vec3 world);
  Vec3 localEulerAngles() const;
  void setLocalEulerAngles(Vec3 v);
  Vec3 localScale() const;
  void setLocalScale(Vec3 v);

  Matrix localMatrix() const;
  Matrix localToWorld() const;
  Matrix worldToLocal() const;
  // Corners in local or world space: bottom left, top left, top right, bottom right.
  void getLocalCorners(Vec3 out[4]) const;
  void getWorldCorners(Vec3 out[4]) const;

  // The point of this rectangle's plane under a screen point, in local or world
  // space; false when the plane is seen edge on.
  bool screenPointToLocal(Vec2 screenPoint, Vec2* local) const;
  bool screenPointToWorld(Vec2 screenPoint, Vec3* world) const;
  // Whether the screen point lies inside the rectangle.
  bool contains(Vec2 screenPoint) const;

  // The parent's rect transform, or null.
  RectTransform* parentRect() const;
  // The world matrix of any object (objects without a rect transform use their plain transform).
  static Matrix worldMatrixOf(const Object* object);

  // Counts layout changes (size, anchors, pivot); graphics compare it to know when to rebuild.
  unsigned layoutVersion() const { return layoutVersion_; }

 protected:
  void onCreate() override;

 private:
  friend class Canvas;
  // The point of the parent's rectangle that the anchored position is measured from.
  Vec2 anchorReference() const;
  Vec2 parentSize() const;
  // Brings the local position and the anchored position into agreement.
  void sync() const;
  void touchLayout() { ++layoutVersion_; }

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100.f, 100.f};
  mutable Vec2 anchored_{};
  mutable Vec2 lastLocal_{};
  mutable bool synced_ = false;
  unsigned layoutVersion_ = 0;
  Canvas* drivingCanvas_ = nullptr;  // a root canvas sizes its own rectangle to the screen
};

}  // namespace engine
