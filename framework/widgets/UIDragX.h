#pragma once
// Lets the user drag an element sideways between two limits, 98 and 983 on a
// 1080-pixel-wide screen and in proportion on others (the limits are screen
// pixels, as world units are on an overlay canvas). With m_isPrecision the
// finger keeps its grab point on the element; without it the element's centre
// jumps under the finger.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class RectTransform;
}

namespace Korvane::Quelt {

class UIDragX : public engine::Component,
                public engine::BeginDragHandler,
                public engine::DragHandler,
                public engine::EndDragHandler {
 public:
  bool m_isPrecision = false;
  engine::Vec3 m_offset;

  void onBeginDrag(engine::PointerEventData& e) override;
  void onDrag(engine::PointerEventData& e) override;
  void onEndDrag(engine::PointerEventData& e) override;
  // Follows the pointer along x within the limits; a pointer off the element's plane changes nothing.
  void SetDraggedPosition(const engine::PointerEventData& e);

 protected:
  void onFirstFrame() override;

 private:
  engine::RectTransform* rect();
  engine::RectTransform* m_rt = nullptr;
};

}  // namespace Korvane::Quelt
