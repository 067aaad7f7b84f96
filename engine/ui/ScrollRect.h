#pragma once
// A scroll view: drags move the content inside the viewport (vertically,
// horizontally or both); past the edges the content stretches elastically and
// springs back, stops at the edge (clamped), or runs free; a released drag
// glides on with inertia. The drag handlers are virtual so that derived lists
// can decide per step whether to scroll. Times are unscaled.
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content() const;
  void setContent(RectTransform* r);
  // The visible area; the scroll rect's own rectangle when none is set.
  RectTransform* viewport() const;
  void setViewport(RectTransform* r);
  bool horizontal() const { return horizontal_; }
  void setHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void setVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movement_; }
  void setMovementType(MovementType m) { movement_ = m; }
  float elasticity() const { return elasticity_; }
  void setElasticity(float e) { elasticity_ = e; }
  bool inertia() const { return inertia_; }
  void setInertia(bool on) { inertia_ = on; }
  float decelerationRate() const { return deceleration_; }
  void setDecelerationRate(float r) { deceleration_ = r; }
  Scrollbar* horizontalScrollbar() const;
  void setHorizontalScrollbar(Scrollbar* s);
  Scrollbar* verticalScrollbar() const;
  void setVerticalScrollbar(Scrollbar* s);

  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 v) { velocity_ = v; }
  void stopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  // 0 at the left / bottom end of the content, 1 at the right / top end.
  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void setHorizontalNormalizedPosition(float v);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setVerticalNormalizedPosition(float v);

  UiEvent<Vec2>& onValueChanged() { return onValueChanged_; }

  void onInitializePotentialDrag(PointerEventData& e) override;
  void onBeginDrag(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;
  void onEndDrag(PointerEventData& e) override;

 protected:
  void onEnable() override;
  void onUpdate() override;
  float secondsUntilDue() const override;
  void onFirstFrame() override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
  };
  Bounds viewBounds() const;
  Bounds contentBounds() const;
  // How far the content must move (after moving by delta) to come back inside the view.
  Vec2 calculateOffset(Vec2 delta) const;
  void setContentAnchoredPosition(Vec2 p);
  void updateScrollbars();
  void notifyIfMoved();

  WeakRef<RectTransform> content_, viewport_;
  WeakRef<Scrollbar> hBar_, vBar_;
  bool horizontal_ = true, vertical_ = true;
  MovementType movement_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStart_, contentStart_, prevPosition_;
  Vec2 lastNotified_{-1e9f, -1e9f};
  Vec2 springVelocity_;
  UiEvent<Vec2> onValueChanged_;
};

}  // namespace engine
