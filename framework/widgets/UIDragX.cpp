/*
 * Moves an element along x with the pointer. The three drag handlers share SetDraggedPosition,
 * which adds the offset taken at the drag's start to the pointer's world position and clamps the
 * sum.
 */
#include "framework/widgets/UIDragX.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/widgets/ScreenWH.h"

namespace Korvane::Quelt {

void UIDragX::onFirstFrame() { m_rt = engine::RectTransform::of(object()); }

engine::RectTransform* UIDragX::rect() {
  // Looks the transform up here too, in case it is needed before the first frame has stored it.
  if (!m_rt) m_rt = engine::RectTransform::of(object());
  return m_rt;
}

void UIDragX::onBeginDrag(engine::PointerEventData& e) {
  // Cleared first, so that no offset from an earlier drag survives.
  m_offset = {};
  auto* rt = rect();
  if (!rt) return;
  engine::Vec3 pointer;
  if (m_isPrecision && rt->screenPointToWorld(e.position, &pointer)) m_offset = rt->position() - pointer;
  SetDraggedPosition(e);
}

void UIDragX::onDrag(engine::PointerEventData& e) { SetDraggedPosition(e); }

void UIDragX::onEndDrag(engine::PointerEventData& e) { SetDraggedPosition(e); }

void UIDragX::SetDraggedPosition(const engine::PointerEventData& e) {
  auto* rt = rect();
  engine::Vec3 pointer;
  if (!rt || !rt->screenPointToWorld(e.position, &pointer)) return;
  // A width of 540 gives k = 0.5 and limits 49 and 491.5.
  const float k = static_cast<float>(KorvaneFrame::Tool::ScreenWH::GetInstance()->width) / 1080.f;
  engine::Vec3 p = rt->position();
  p.x = std::clamp(pointer.x + m_offset.x, 98.f * k, 983.f * k);
  rt->setPosition(p);
}

}  // namespace Korvane::Quelt
