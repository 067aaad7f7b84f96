/*
 * Moves a content rectangle inside a viewport by changing its anchored position, driven by drags,
 * scrollbars, normalized positions and a per-frame coasting and spring step. Content and viewport
 * are compared as bounds in the viewport's local space, and calculateOffset turns that comparison
 * into the correction needed at the edges. Movements go through setContentAnchoredPosition, which
 * respects locked axes and refreshes the bars silently, so bar and content do not call each other
 * in a circle. notifyIfMoved then reports the change.
 */
#include "engine/ui/ScrollRect.h"

#include <limits>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {
// Turns a pull past the edge into a smaller visible stretch that keeps its sign and approaches
// viewSize without reaching it. A pull of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about
// 43.
float rubber(float over, float viewSize) {
  if (viewSize <= 0.f) return 0.f;
  return (1.f - 1.f / (std::fabs(over) * 0.55f / viewSize + 1.f)) * viewSize * (over < 0.f ? -1.f : 1.f);
}

// A critically damped spring towards the target.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 for positive x, so long frames do not make the
  // spring diverge.
  const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True once the step passes the target; snapping there leaves a velocity of 0 instead of
  // swinging on. dt must not be 0 here, which onUpdate ensures by returning early.
  if ((target - current > 0.f) == (out > target)) {
    out = target;
    velocity = (out - target) / dt;
  }
  return out;
}
}  // namespace

RectTransform* ScrollRect::content() const { return content_.get(); }
void ScrollRect::setContent(RectTransform* r) { content_ = r ? r->weakAs(r) : WeakRef<RectTransform>(); }
RectTransform* ScrollRect::viewport() const {
  if (auto* v = viewport_.get()) return v;
  return RectTransform::of(object());
}
void ScrollRect::setViewport(RectTransform* r) { viewport_ = r ? r->weakAs(r) : WeakRef<RectTransform>(); }
Scrollbar* ScrollRect::horizontalScrollbar() const { return hBar_.get(); }
Scrollbar* ScrollRect::verticalScrollbar() const { return vBar_.get(); }

void ScrollRect::setHorizontalScrollbar(Scrollbar* s) {
  hBar_ = s ? s->weakAs(s) : WeakRef<Scrollbar>();
  // The bar may outlive this object, so the listener asks the weak handle before it uses the
  // captured this.
  if (s) s->onValueChanged().addListener([this, w = weakAs(this)](float v) {
      if (w.get()) setHorizontalNormalizedPosition(v);
    });
}

void ScrollRect::setVerticalScrollbar(Scrollbar* s) {
  vBar_ = s ? s->weakAs(s) : WeakRef<Scrollbar>();
  if (s) s->onValueChanged().addListener([this, w = weakAs(this)](float v) {
      if (w.get()) setVerticalNormalizedPosition(v);
    });
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
  auto* v = viewport();
  if (!v) return {};
  const Rect r = v->rect();
  return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
  auto* c = content();
  auto* v = viewport();
  if (!c || !v) return {};
  Vec3 corners[4];
  c->getWorldCorners(corners);
  const Matrix toView = v->worldToLocal();
  Bounds b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (auto& p : corners) {
    const Vec3 q = toView.point(p);
    b.min = {std::min(b.min.x, q.x), std::min(b.min.y, q.y)};
    b.max = {std::max(b.max.x, q.x), std::max(b.max.y, q.y)};
  }
  // Content smaller than the view behaves as if as large as the view, around its pivot.
  const Bounds view = viewBounds();
  const Vec2 pivot = c->pivot();
  // With a view 300 high, content 100 high and pivot y 1, the excess of 200 goes entirely below:
  // the top edge stays and the scroll range becomes 0.
  const Vec2 excess{view.size().x - b.size().x, view.size().y - b.size().y};
  if (excess.x > 0.f) {
    b.min.x -= excess.x * pivot.x;
    b.max.x += excess.x * (1.f - pivot.x);
  }
  if (excess.y > 0.f) {
    b.min.y -= excess.y * pivot.y;
    b.max.y += excess.y * (1.f - pivot.y);
  }
  return b;
}

// The edges are tested after shifting by delta, so callers can check a move before making it. A
// view of 0..200 with content at 30..530 gives x = -30.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
  Vec2 off;
  if (movement_ == MovementType::Unrestricted) return off;
  const Bounds view = viewBounds();
  Bounds c = contentBounds();
  c.min = c.min + delta;
  c.max = c.max + delta;
  if (horizontal_) {
    if (c.min.x > view.min.x) off.x = view.min.x - c.min.x;
    else if (c.max.x < view.max.x) off.x = view.max.x - c.max.x;
  }
  if (vertical_) {
    if (c.max.y < view.max.y) off.y = view.max.y - c.max.y;
    else if (c.min.y > view.min.y) off.y = view.min.y - c.min.y;
  }
  return off;
}

void ScrollRect::setContentAnchoredPosition(Vec2 p) {
  auto* c = content();
  if (!c) return;
  const Vec2 cur = c->anchoredPosition();
  if (!horizontal_) p.x = cur.x;
  if (!vertical_) p.y = cur.y;
  if (p == cur) return;
  c->setAnchoredPosition(p);
  updateScrollbars();
}

Vec2 ScrollRect::normalizedPosition() const {
  const Bounds view = viewBounds(), c = contentBounds();
  auto axis = [](float vmin, float cmin, float csize, float vsize) {
    const float range = csize - vsize;
    // With no range to scroll there is nothing to divide by, so the result is one end or the
    // other.
    if (std::fabs(range) < 1e-4f) return vmin > cmin ? 1.f : 0.f;
    return (vmin - cmin) / range;
  };
  return {axis(view.min.x, c.min.x, c.size().x, view.size().x), axis(view.min.y, c.min.y, c.size().y, view.size().y)};
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
  setHorizontalNormalizedPosition(p.x);
  setVerticalNormalizedPosition(p.y);
}

void ScrollRect::setHorizontalNormalizedPosition(float v) {
  auto* c = content();
  if (!c) return;
  const Bounds view = viewBounds(), b = contentBounds();
  const float range = b.size().x - view.size().x;
  // Position 0 lines up the left edges and 1 the right edges. With view.min.x 0, content 500 wide
  // and a view of 200, v = 0.5 puts the content's left edge at -150.
  const float want = view.min.x - v * range;
  const float delta = want - b.min.x;
  if (std::fabs(delta) < 1e-4f) return;
  Vec2 p = c->anchoredPosition();
  p.x += delta;
  const bool h = horizontal_;
  // Unlocked for this one call, because setContentAnchoredPosition would otherwise restore x when
  // horizontal scrolling is off.
  horizontal_ = true;
  setContentAnchoredPosition(p);
  horizontal_ = h;
  velocity_.x = 0.f;
  notifyIfMoved();
}

void ScrollRect::setVerticalNormalizedPosition(float v) {
  auto* c = content();
  if (!c) return;
  const Bounds view = viewBounds(), b = contentBounds();
  const float range = b.size().y - view.size().y;
  const float want = view.min.y - v * range;
  const float delta = want - b.min.y;
  if (std::fabs(delta) < 1e-4f) return;
  Vec2 p = c->anchoredPosition();
  p.y += delta;
  const bool vv = vertical_;
  vertical_ = true;
  setContentAnchoredPosition(p);
  vertical_ = vv;
  velocity_.y = 0.f;
  notifyIfMoved();
}

void ScrollRect::updateScrollbars() {
  const Bounds view = viewBounds(), c = contentBounds();
  const Vec2 n = normalizedPosition();
  if (auto* h = hBar_.get()) {
    h->setSize(c.size().x > 0.f ? std::clamp(view.size().x / c.size().x, 0.f, 1.f) : 1.f);
    // Silent, because the notifying setter would call back into the normalized position setters.
    h->setValueWithoutNotify(n.x);
  }
  if (auto* v = vBar_.get()) {
    v->setSize(c.size().y > 0.f ? std::clamp(view.size().y / c.size().y, 0.f, 1.f) : 1.f);
    v->setValueWithoutNotify(n.y);
  }
}

void ScrollRect::notifyIfMoved() {
  auto* c = content();
  if (!c) return;
  const Vec2 p = c->anchoredPosition();
  // Compares with the last reported position, so several calls in a frame raise the event once per
  // change.
  if (p == lastNotified_) return;
  lastNotified_ = p;
  onValueChanged_.invoke(normalizedPosition());
}

void ScrollRect::onEnable() { updateScrollbars(); }
void ScrollRect::onFirstFrame() {
  updateScrollbars();
  if (auto* c = content()) lastNotified_ = c->anchoredPosition();
}

void ScrollRect::onInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::onBeginDrag(PointerEventData& e) {
  auto* v = viewport();
  auto* c = content();
  if (!v || !c || !isActiveAndEnabled()) return;
  Vec2 local;
  if (!v->screenPointToLocal(e.position, &local)) return;
  pointerStart_ = local;
  contentStart_ = c->anchoredPosition();
  prevPosition_ = contentStart_;
  dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& e) {
  auto* v = viewport();
  auto* c = content();
  if (!dragging_ || !v || !c || !isActiveAndEnabled()) return;
  Vec2 local;
  if (!v->screenPointToLocal(e.position, &local)) return;
  // Computed from the start of the drag rather than from the last event, so the rubber resistance
  // does not accumulate.
  Vec2 pos = contentStart_ + (local - pointerStart_);
  const Vec2 offset = calculateOffset(pos - c->anchoredPosition());
  pos = pos + offset;
  if (movement_ == MovementType::Elastic) {
    const Bounds view = viewBounds();
    // pos already sits at the edge here; subtracting the rubber of the offset puts back a reduced
    // stretch. An offset of -100 in a view of 200 leaves the content about 43 past the edge.
    if (offset.x != 0.f) pos.x -= rubber(offset.x, view.size().x);
    if (offset.y != 0.f) pos.y -= rubber(offset.y, view.size().y);
  }
  setContentAnchoredPosition(pos);
  notifyIfMoved();
}

void ScrollRect::onEndDrag(PointerEventData&) { dragging_ = false; }

// Coasting after a drag; a spring back shows up as a changed frame, which keeps the loop awake.
float ScrollRect::secondsUntilDue() const {
  return !dragging_ && (velocity_.x != 0.f || velocity_.y != 0.f) ? 0.f : std::numeric_limits<float>::infinity();
}

void ScrollRect::onUpdate() {
  auto* c = content();
  if (!c) return;
  const float dt = engine().time().unscaledDeltaTime();
  if (dt <= 0.f) return;
  const Vec2 offset = calculateOffset({});
  if (!dragging_ && (offset.x != 0.f || offset.y != 0.f || velocity_.x != 0.f || velocity_.y != 0.f)) {
    Vec2 pos = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& p = axis == 0 ? pos.x : pos.y;
      float& vel = axis == 0 ? velocity_.x : velocity_.y;
      float& spring = axis == 0 ? springVelocity_.x : springVelocity_.y;
      const float off = axis == 0 ? offset.x : offset.y;
      if (movement_ == MovementType::Elastic && off != 0.f) {
        // The spring takes over the coasting velocity and hands it back, so a glide passes into
        // the spring without a jump.
        spring = vel;
        p = smoothDamp(p, p + off, spring, elasticity_, dt);
        vel = spring;
        if (std::fabs(vel) < 1.f) vel = 0.f;
      } else if (inertia_) {
        // deceleration_ is the fraction of speed left after one second, whatever the frame rate:
        // at 0.135, 1000 drops to 135.
        vel *= std::pow(deceleration_, dt);
        // Decay alone would take very long to reach 0, and a nonzero velocity keeps
        // secondsUntilDue at 0.
        if (std::fabs(vel) < 1.f) vel = 0.f;
        p += vel * dt;
      } else {
        vel = 0.f;
      }
    }
    // The content has not moved yet, so the planned step is passed as delta and cut back to the
    // edge.
    if (movement_ == MovementType::Clamped) pos = pos + calculateOffset(pos - c->anchoredPosition());
    setContentAnchoredPosition(pos);
  }
  if (dragging_ && inertia_) {
    const Vec2 p = c->anchoredPosition();
    const Vec2 v{(p.x - prevPosition_.x) / dt, (p.y - prevPosition_.y) / dt};
    // Blends towards the measured speed: a 0.02 s frame takes a fifth of the difference, 0.1 s or
    // more takes all of it. Holding still before release therefore lets the velocity fade.
    const float k = std::min(1.f, dt * 10.f);
    velocity_ = {velocity_.x + (v.x - velocity_.x) * k, velocity_.y + (v.y - velocity_.y) * k};
  }
  prevPosition_ = c->anchoredPosition();
  notifyIfMoved();
}

}  // namespace engine
