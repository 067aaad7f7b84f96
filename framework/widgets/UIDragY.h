#pragma once
// The pull indicators of a scroll list: while the list is at its top (or
// pulled beyond it) and the finger has moved 100 pixels from where it went
// down, the top indicator grows with the pull, reaching full height 600 pixels
// from where the pull began. Letting go shrinks both indicators away in 0.8 s.
// Sits beside the list's scroll view and hears the same drag.
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

namespace Korvane::Quelt {

class UIDragY : public engine::Component,
                public engine::BeginDragHandler,
                public engine::DragHandler,
                public engine::EndDragHandler {
 public:
  engine::WeakRef<engine::Object> attTop;
  engine::WeakRef<engine::Object> attBottom;
  engine::TweenPtr top;
  engine::TweenPtr bottom;
  engine::WeakRef<engine::RectTransform> contentTransform;
  float topBonous_y = 0.f;
  bool hasGetTopBonousY = false;

  void onBeginDrag(engine::PointerEventData& e) override;
  void onDrag(engine::PointerEventData& e) override;
  void onEndDrag(engine::PointerEventData& e) override;
  void SetDraggedPosition(const engine::PointerEventData& e) { UpdateDragScale(e); }
  void UpdateDragScale(const engine::PointerEventData& e);

 protected:
  void onFirstFrame() override;

 private:
  engine::RectTransform* m_rt = nullptr;
};

}  // namespace Korvane::Quelt
