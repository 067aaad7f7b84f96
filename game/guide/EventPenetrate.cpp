#include "game/guide/EventPenetrate.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Korvane::Quelt {

void EventPenetrate::SetTargetImage(engine::Object* tg) { target_ = tg ? tg->weak() : engine::WeakRef<engine::Object>(); }

engine::Object* EventPenetrate::target() const { return target_.get(); }

bool EventPenetrate::IsRaycastLocationValid(engine::Vec2 sp) const {
  engine::Object* t = target_.get();
  engine::RectTransform* rect = t ? engine::RectTransform::of(t) : nullptr;
  if (!rect) return true;
  return !rect->contains(sp);
}

}  // namespace Korvane::Quelt
