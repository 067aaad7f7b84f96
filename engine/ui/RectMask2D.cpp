/*
 * Derives the clip rectangle from the transformed corners and tests touches against it.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKind.h"

namespace engine {

RectMask2D::RectMask2D() { addKinds(kMaskKind); }

Rect RectMask2D::screenRect() const {
  auto* rt = RectTransform::of(object());
  if (!rt) return {};
  Vec3 c[4];
  rt->getWorldCorners(c);
  // All four corners are compared because under rotation any of them can be the outermost.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return Rect::minMax(x0, y0, x1, y1);
}

// A disabled or inactive mask blocks no touch.
bool RectMask2D::isRaycastLocationValid(Vec2 p) const { return !isActiveAndEnabled() || screenRect().contains(p); }

}  // namespace engine
