/*
 * Declares a control whose owner sets the size and listens for the value, while pointer events
 * move it. Reads go through value(), which applies the steps, and writes go through set(), which
 * the handle's anchors follow.
 */
#pragma once
// A scroll position 0..1 with a handle whose length is the visible fraction;
// dragging the handle or pressing beside it moves the value.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable, public BeginDragHandler, public DragHandler, public InitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float value() const;
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float size() const { return size_; }
  void setSize(float s);
  int numberOfSteps() const { return steps_; }
  void setNumberOfSteps(int n);
  Direction direction() const { return direction_; }
  void setDirection(Direction d);
  RectTransform* handleRect() const;
  void setHandleRect(RectTransform* r);
  UiEvent<float>& onValueChanged() { return onValueChanged_; }

  void onPointerDown(PointerEventData& e) override;
  void onBeginDrag(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;
  void onInitializePotentialDrag(PointerEventData& e) override;

 protected:
  void onEnable() override;

 private:
  void set(float v, bool notify);
  void updateVisuals();
  void moveTo(Vec2 screen);
  bool horizontal() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft; }
  bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

  // Clamped to 0..1 but not rounded to steps; value() does the rounding.
  float value_ = 0.f;
  float size_ = 0.2f;
  // 0 or 1 means continuous; setNumberOfSteps allows up to 11.
  int steps_ = 0;
  Direction direction_ = Direction::LeftToRight;
  WeakRef<RectTransform> handle_;
  // From the handle's centre to the press point, or zero after a press beside the handle.
  Vec2 grabOffset_;
  UiEvent<float> onValueChanged_;
};

}  // namespace engine
