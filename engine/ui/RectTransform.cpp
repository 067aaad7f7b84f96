/*
 * Places a rectangle relative to its parent's rectangle through anchors, pivot, size delta and
 * anchored position. The object's transform holds the resulting local position and other code may
 * write to it directly, so sync reconciles the two, and positions and matrices are read through
 * it. Sizes and references are not cached: each query walks up through the parents. Setters sync
 * before they change a value, so that a pending direct write is measured against the old anchors.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiKind.h"

namespace engine {

// The static of() recognises the component by this bit alone.
RectTransform::RectTransform() { addKinds(kRectTransformKind); }

// By the kind bits, not a cast: the walk up to the root for every rectangle of every frame asks this.
RectTransform* RectTransform::of(const Object* object) {
  if (!object) return nullptr;
  // The static cast below relies on only RectTransforms carrying this bit. Destroyed components
  // can still be in the list and are passed over.
  for (const auto& c : object->components())
    if ((c->kinds() & kRectTransformKind) && !c->isDestroyed()) return static_cast<RectTransform*>(c.get());
  return nullptr;
}

RectTransform* RectTransform::ensure(Object* object) {
  if (auto* rt = of(object)) return rt;
  return object->addComponent<RectTransform>();
}

void RectTransform::onCreate() { sync(); }

RectTransform* RectTransform::parentRect() const {
  Object* p = object() ? object()->parent() : nullptr;
  return p ? of(p) : nullptr;
}

Vec2 RectTransform::parentSize() const {
  if (auto* p = parentRect()) return p->rect().size();
  return {};
}

// The point in the parent's space from which the anchored position is measured: the pivot's share
// of the way between the anchors. A parent rectangle from x = -50 to 50 with anchors 0 and 1 and
// pivot 0.5 gives x = 0. Without a parent rectangle it is the origin.
Vec2 RectTransform::anchorReference() const {
  auto* p = parentRect();
  if (!p) return {};
  const Rect pr = p->rect();
  const Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
               anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

// Const because getters call it, yet it updates the stored position and the transform. With the
// reference at 10 and an anchored x of 5 the local x is 15; if a tween writes 30, the next sync
// sees that it differs from the last x and makes the anchored x 20.
void RectTransform::sync() const {
  if (!object()) return;
  if (drivingCanvas_) drivingCanvas_->driveRoot();
  const Vec2 ref = anchorReference();
  Vec3& lp = object()->transform().localPosition;
  // A write straight into the transform (a tween, a plain move) wins over the stored anchored position.
  if (synced_ && (lp.x != lastLocal_.x || lp.y != lastLocal_.y)) anchored_ = {lp.x - ref.x, lp.y - ref.y};
  else if (!synced_) anchored_ = {lp.x - ref.x, lp.y - ref.y};
  // When the parent was resized or moved its pivot, the reference has changed while the anchored
  // position has not, so this makes the object follow its anchors.
  lp.x = ref.x + anchored_.x;
  lp.y = ref.y + anchored_.y;
  lastLocal_ = {lp.x, lp.y};
  synced_ = true;
}

void RectTransform::setAnchorMin(Vec2 v) {
  sync();
  anchorMin_ = v;
  // The first sync used the old anchors; the one after this places the object from the new ones,
  // keeping the anchored position.
  touchLayout();
  sync();
}

void RectTransform::setAnchorMax(Vec2 v) {
  sync();
  anchorMax_ = v;
  touchLayout();
  sync();
}

void RectTransform::setPivot(Vec2 v) {
  sync();
  pivot_ = v;
  touchLayout();
  sync();
}

Vec2 RectTransform::anchoredPosition() const {
  sync();
  return anchored_;
}

void RectTransform::setAnchoredPosition(Vec2 v) {
  sync();
  anchored_ = v;
  synced_ = true;
  const Vec2 ref = anchorReference();
  Vec3& lp = object()->transform().localPosition;
  lp.x = ref.x + v.x;
  lp.y = ref.y + v.y;
  // Recorded so that the next sync does not take this write for one from outside.
  lastLocal_ = {lp.x, lp.y};
}

Vec3 RectTransform::anchoredPosition3D() const {
  Vec2 a = anchoredPosition();
  return {a.x, a.y, object()->transform().localPosition.z};
}

void RectTransform::setAnchoredPosition3D(Vec3 v) {
  setAnchoredPosition(v.xy());
  object()->transform().localPosition.z = v.z;
}

void RectTransform::setSizeDelta(Vec2 v) {
  if (v == sizeDelta_) return;
  sync();
  // No second sync is needed: the anchor reference does not depend on the object's own size.
  sizeDelta_ = v;
  touchLayout();
}

// The lower left corner measured from the lower anchor. With a size delta of 100, pivot 0.5 and
// anchored x 20, offsetMin is -30 and offsetMax 70.
Vec2 RectTransform::offsetMin() const {
  const Vec2 a = anchoredPosition();
  return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
  const Vec2 a = anchoredPosition();
  return {a.x + sizeDelta_.x * (1.f - pivot_.x), a.y + sizeDelta_.y * (1.f - pivot_.y)};
}

void RectTransform::setOffsetMin(Vec2 v) {
  // The opposite offset is read before anything changes, because it must stay put. With it at 70,
  // a new minimum of -10 gives size 80 and, at pivot 0.5, anchored x 30.
  const Vec2 mx = offsetMax();
  setSizeDelta({mx.x - v.x, mx.y - v.y});
  setAnchoredPosition({v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y});
}

void RectTransform::setOffsetMax(Vec2 v) {
  const Vec2 mn = offsetMin();
  setSizeDelta({v.x - mn.x, v.y - mn.y});
  setAnchoredPosition({mn.x + sizeDelta_.x * pivot_.x, mn.y + sizeDelta_.y * pivot_.y});
}

void RectTransform::stretchToParent() {
  sync();
  anchorMin_ = {0.f, 0.f};
  anchorMax_ = {1.f, 1.f};
  sizeDelta_ = {0.f, 0.f};
  touchLayout();
  setAnchoredPosition({0.f, 0.f});
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
  const Vec2 ps = parentSize();
  Vec2 sd = sizeDelta_;
  // The anchors already supply part of the size: in a parent 200 wide with anchors 0 and 1, a
  // width of 150 needs a size delta of -50.
  if (axis == Axis::Horizontal) sd.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
  else sd.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
  setSizeDelta(sd);
}

// The rectangle in local space, with the pivot at the origin: a width of 150 and pivot 0.5 give x
// = -75. The parent's size comes from its own rect(), so the call recurses upwards.
Rect RectTransform::rect() const {
  if (drivingCanvas_) drivingCanvas_->driveRoot();
  const Vec2 ps = parentSize();
  const float w = ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  const float h = ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vec3 RectTransform::localPosition() const {
  sync();
  return object()->transform().localPosition;
}

void RectTransform::setLocalPosition(Vec3 v) {
  sync();
  object()->transform().localPosition = v;
  // Both stored copies are renewed along with the transform, or the next sync would see a
  // mismatch.
  anchored_ = v.xy() - anchorReference();
  lastLocal_ = v.xy();
}

Vec3 RectTransform::position() const {
  Object* p = object()->parent();
  Vec3 lp = localPosition();
  return p ? worldMatrixOf(p).point(lp) : lp;
}

void RectTransform::setPosition(Vec3 world) {
  Object* p = object()->parent();
  // The local position lives in the parent's space, so the world point goes back through the
  // parent's matrix, not this object's own.
  setLocalPosition(p ? worldMatrixOf(p).inverse().point(world) : world);
}

Vec3 RectTransform::localEulerAngles() const { return object()->transform().localEulerAngles; }
void RectTransform::setLocalEulerAngles(Vec3 v) { object()->transform().localEulerAngles = v; }
Vec3 RectTransform::localScale() const { return object()->transform().localScale; }
void RectTransform::setLocalScale(Vec3 v) { object()->transform().localScale = v; }

Matrix RectTransform::localMatrix() const {
  sync();
  const Transform& t = object()->transform();
  return Matrix::trs(t.localPosition, t.localEulerAngles, t.localScale);
}

// Multiplies the local matrices from the root down, parent on the left. Objects with a
// RectTransform are synced on the way; plain ones use their transform as it stands.
Matrix RectTransform::worldMatrixOf(const Object* o) {
  if (!o) return {};
  Matrix local;
  if (auto* rt = of(o)) {
    local = rt->localMatrix();
  } else {
    const Transform& t = o->transform();
    local = Matrix::trs(t.localPosition, t.localEulerAngles, t.localScale);
  }
  return o->parent() ? worldMatrixOf(o->parent()) * local : local;
}

Matrix RectTransform::localToWorld() const { return worldMatrixOf(object()); }
Matrix RectTransform::worldToLocal() const { return localToWorld().inverse(); }

void RectTransform::getLocalCorners(Vec3 out[4]) const {
  const Rect r = rect();
  out[0] = {r.xMin(), r.yMin(), 0.f};
  out[1] = {r.xMin(), r.yMax(), 0.f};
  out[2] = {r.xMax(), r.yMax(), 0.f};
  out[3] = {r.xMax(), r.yMin(), 0.f};
}

void RectTransform::getWorldCorners(Vec3 out[4]) const {
  getLocalCorners(out);
  const Matrix m = localToWorld();
  for (int i = 0; i < 4; ++i) out[i] = m.point(out[i]);
}

bool RectTransform::screenPointToWorld(Vec2 s, Vec3* world) const {
  Vec2 local;
  if (!screenPointToLocal(s, &local)) return false;
  // Going through local coordinates puts the point on the rectangle's own plane, so z follows its
  // tilt.
  if (world) *world = localToWorld().point({local.x, local.y, 0.f});
  return true;
}

bool RectTransform::screenPointToLocal(Vec2 s, Vec2* local) const {
  // The overlay projection looks straight down z: solve o + u*ax + v*ay = s in x and y.
  const Matrix m = localToWorld();
  const float a = m.ax.x, b = m.ay.x, c = m.ax.y, d = m.ay.y;
  const float det = a * d - b * c;
  // Singular against the axes' full lengths: a plane turned edge on leaves only rounding noise.
  const Vec2 len = m.lossyScale();
  if (std::fabs(det) <= 1e-5f * len.x * len.y) return false;
  const float rx = s.x - m.t.x, ry = s.y - m.t.y;
  // Cramer's rule. With both axes scaled by 2 and the origin at (10, 0), the point (30, 40) gives
  // rx = 20, ry = 40, det = 4 and local (10, 20).
  if (local) *local = {(d * rx - b * ry) / det, (a * ry - c * rx) / det};
  return true;
}

bool RectTransform::contains(Vec2 screenPoint) const {
  Vec2 local;
  // Testing in local space keeps the result exact for rotated rectangles; one seen edge on
  // contains nothing.
  return screenPointToLocal(screenPoint, &local) && rect().contains(local);
}

}  // namespace engine
