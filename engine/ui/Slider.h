#pragma once
// A value between a minimum and a maximum (optionally whole numbers), shown by a
// fill rectangle and a handle, set by pressing or dragging along the slider.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue() const { return min_; }
  void setMinValue(float v);
  float maxValue() const { return max_; }
  void setMaxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void setWholeNumbers(bool on);
  float value() const;
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float normalizedValue() const;
  void setNormalizedValue(float v);
  Direction direction() const { return direction_; }
  void setDirection(Direction d);
  RectTransform* fillRect() const;
  void setFillRect(RectTransform* r);
  RectTransform* handleRect() const;
  void setHandleRect(RectTransform* r);
  UiEvent<float>& onValueChanged() { return onValueChanged_; }

  void onPointerDown(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;
  void onInitializePotentialDrag(PointerEventData& e) override;

 protected:
  void onEnable() override;
  // Moves the value to the pointer, as a press does.
  void updateDrag(const PointerEventData& e);
  void updateVisuals();

 private:
  void set(float v, bool notify);
  float clampValue(float v) const;
  bool horizontal() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft; }
  bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

  float min_ = 0.f, max_ = 1.f, value_ = 0.f;
  bool whole_ = false;
  Direction direction_ = Direction::LeftToRight;
  WeakRef<RectTransform> fill_, handle_;
  Vec2 grabOffset_;
  UiEvent<float> onValueChanged_;
};

}  // namespace engine
