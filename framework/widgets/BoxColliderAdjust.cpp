/*
 * Looks up the element's rectangle and collider on the first frame, then copies the rectangle's
 * centre and size to the collider.
 */
#include "framework/widgets/BoxColliderAdjust.h"

#include "engine/core/BoxCollider2D.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Korvane::Quelt {

void BoxColliderAdjust::onFirstFrame() {
  gameObject = engine::RectTransform::of(object());
  boxCollider2D = getComponent<engine::BoxCollider2D>();
  ColliderAdjust();
}

void BoxColliderAdjust::ColliderAdjust() {
  if (!boxCollider2D) {
    engine::Log::info("can't find collider");
    return;
  }
  if (!AdjustBoxCollider || !gameObject) return;
  const engine::Rect r = gameObject->rect();
  // A rectangle from (0, 0) to (100, 40) gives offset (50, 20) and size (100, 40).
  boxCollider2D->setOffset(r.center());
  boxCollider2D->setSize(r.size());
}

}  // namespace Korvane::Quelt
