/*
 * Accepts only a std::any that holds exactly an engine::Vec2 and uses it as the anchored position.
 */
#include "framework/ui/ModuleObject.h"

#include "engine/core/LookupError.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace KorvaneFrame::ObjectPool {

void ModuleObject::OnObjectInit(const std::any& parameters) {
  // The pointer form of any_cast gives null instead of throwing, for an empty value as well as for
  // another type, so the error below can name the object.
  const auto* position = std::any_cast<engine::Vec2>(&parameters);
  if (!position) throw engine::LookupError(object()->name() + ": a module object is spawned with a 2D position");
  engine::RectTransform::ensure(object())->setAnchoredPosition(*position);
}

}  // namespace KorvaneFrame::ObjectPool
