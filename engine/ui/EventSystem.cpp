/*
 * Carries each pointer through a gesture. The engine's input phase calls process through Tick, and
 * process sorts raw events into down, move and up. On a press, down looks up the objects for
 * press, click and drag and stores them as weak references; move and up then send to those stored
 * objects, wherever the pointer is now. Hover and drop instead follow what lies under the pointer.
 * The event data is one object per pointer, so what a handler changes in it is seen by the steps
 * that follow.
 */
#include "engine/ui/EventSystem.h"

#include <limits>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
namespace {
// The first instance created takes this slot; process returns at once on others.
EventSystem* gCurrent = nullptr;

// Every handler on exactly this object (press, drag and up go to the object that
// took them), in component order, so that a list and the pull indicator beside it
// both hear the list's drag. A handler that switches another one off (or its
// object) takes effect for the rest of the event.
template <class H, class F>
void eachHandlerOn(Object* o, F f) {
  if (!o || o->isDestroyed() || !o->activeInHierarchy()) return;
  // Collected before the first call, because a handler may add or remove components and so change
  // the list being walked.
  std::vector<WeakRef<Component>> found;
  for (auto& c : o->components())
    if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) found.push_back(c->weak());
  for (auto& w : found) {
    Component* c = w.get();
    if (!c || !c->isActiveAndEnabled() || !o->activeInHierarchy()) continue;
    f(dynamic_cast<H*>(c));
  }
}

std::vector<Object*> chain(Object* o) {
  std::vector<Object*> out;
  for (; o; o = o->parent()) out.push_back(o);
  return out;
}
}  // namespace

struct EventSystem::Tick : System {
  EventSystem* owner;
  explicit Tick(EventSystem* o) : owner(o) {}
  void tick(Engine&) override { owner->process(); }
  // Only input moves it, and input wakes the loop anyway.
  float secondsUntilDue() const override { return std::numeric_limits<float>::infinity(); }
  // A full-screen ad over the paused game still takes its touches.
  bool runsWhilePaused() const override { return true; }
};

EventSystem::EventSystem() = default;
// onDestroy takes the tick off the engine, and only the destructor frees it. Without a prior
// onCreate it is null, which delete accepts.
EventSystem::~EventSystem() { delete tick_; }

EventSystem* EventSystem::current() { return gCurrent; }

EventSystem* EventSystem::ensure(Engine& engine) {
  if (gCurrent) return gCurrent;
  Object* o = engine.createObject("[EventSystem]");
  o->setHidden(true);
  engine.dontDestroyOnLoad(o);
  // ensure does not set gCurrent itself; the new component's onCreate does.
  return o->addComponent<EventSystem>();
}

void EventSystem::onCreate() {
  if (!gCurrent) gCurrent = this;
  tick_ = new Tick(this);
  engine().addSystem(Phase::Input, tick_);
}

void EventSystem::onDestroy() {
  if (tick_) engine().removeSystem(tick_);
  if (gCurrent == this) gCurrent = nullptr;
}

Graphic* EventSystem::raycast(Vec2 p) const {
  // The list runs from the first drawn to the last, so walking it backwards meets the topmost
  // graphic first.
  auto order = UiRenderer::drawOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (it->graphic->raycast(p)) return it->graphic;
  return nullptr;
}

std::vector<Graphic*> EventSystem::raycastAll(Vec2 p) const {
  std::vector<Graphic*> out;
  auto order = UiRenderer::drawOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (it->graphic->raycast(p)) out.push_back(it->graphic);
  return out;
}

int EventSystem::touchCount() const {
  int n = 0;
  for (auto& [id, p] : pointers_) n += p.down ? 1 : 0;
  return n;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::process() {
  if (this != gCurrent || !isActiveAndEnabled()) return;
  Input& input = engine().input();
  const bool multi = input.multiTouchEnabled();
  for (const PointerEvent& pe : input.pointerEvents()) {
    // If finger 3 lands first, it becomes primary and finger 5 is skipped. When 3 lifts, primary_
    // returns to -1, and 5 stays ignored even if still held, until some finger goes down anew.
    if (!multi) {
      if (primary_ < 0 && pe.type == PointerEvent::Type::Down) primary_ = pe.pointerId;
      if (pe.pointerId != primary_) continue;
    }
    if (pe.type == PointerEvent::Type::Down) {
      Pointer& p = pointers_[pe.pointerId];
      p.data.pointerId = pe.pointerId;
      if (p.down) up(p, p.data.position);  // a lost up: finish the old gesture first
      down(p, pe.position);
      continue;
    }
    auto it = pointers_.find(pe.pointerId);
    if (it == pointers_.end()) continue;  // a hover, or the rest of a gesture that began elsewhere
    Pointer& p = it->second;
    if (pe.type == PointerEvent::Type::Move) {
      if (p.down) move(p, pe.position);
    } else {
      // Whatever is neither Down nor Move ends the gesture. The entry goes only after up has sent
      // its events, so handlers can still find the pointer by its id.
      if (p.down) up(p, pe.position);
      pointers_.erase(pe.pointerId);
      if (primary_ == pe.pointerId) primary_ = -1;
    }
  }
}

// Plain pointers of the event data from the weak handles (a handler may have destroyed an object).
void EventSystem::refresh(Pointer& p) {
  p.data.pointerPress = p.press.get();
  p.data.pointerDrag = p.drag.get();
  p.data.pointerEnter = p.enter.get();
  p.data.pointerPressRaycast = p.pressRaycast.get();
}

void EventSystem::setEnter(Pointer& p, Object* hit) {
  Object* old = p.enter.get();
  if (old == hit) return;
  // Only the parts of the two ancestor chains that differ hear anything. Going from a button to a
  // label in the same panel sends exit to the button and enter to the label, nothing to the panel.
  // A null hit has an empty chain, so exit goes all the way to the root.
  auto oldChain = chain(old), newChain = chain(hit);
  auto common = [&](Object* o) { return std::find(newChain.begin(), newChain.end(), o) != newChain.end(); };
  p.enter = hit ? hit->weak() : WeakRef<Object>();
  refresh(p);
  for (Object* o : oldChain) {
    if (common(o)) break;
    eachHandlerOn<PointerExitHandler>(o, [&](PointerExitHandler* h) {
      guarded("pointer exit", [&] { h->onPointerExit(p.data); });
    });
  }
  for (Object* o : newChain) {
    if (std::find(oldChain.begin(), oldChain.end(), o) != oldChain.end()) break;
    eachHandlerOn<PointerEnterHandler>(o, [&](PointerEnterHandler* h) {
      guarded("pointer enter", [&] { h->onPointerEnter(p.data); });
    });
  }
}

void EventSystem::down(Pointer& p, Vec2 pos) {
  PointerEventData& d = p.data;
  const int id = d.pointerId;
  d = PointerEventData{};
  d.pointerId = id;
  d.position = pos;
  d.pressPosition = pos;
  d.eligibleForClick = true;
  p.down = true;

  Graphic* g = raycast(pos);
  Object* hit = g ? g->object() : nullptr;
  p.pressRaycast = hit ? hit->weak() : WeakRef<Object>();
  d.pointerCurrentRaycast = hit;
  setEnter(p, hit);

  Object* pressObj = nullptr;
  auto* downHandler = handlerIn<PointerDownHandler>(hit, &pressObj);
  Object* clickObj = nullptr;
  handlerIn<PointerClickHandler>(hit, &clickObj);
  // An object that takes only clicks still counts as pressed, though it is sent no down event,
  // since downHandler is null.
  if (!pressObj) pressObj = clickObj;
  p.press = pressObj ? pressObj->weak() : WeakRef<Object>();
  // Kept apart from the press, because a child may take the down while an ancestor takes the
  // click.
  clickTargets_[id] = clickObj ? clickObj->weak() : WeakRef<Object>();
  Object* dragObj = nullptr;
  handlerIn<DragHandler>(hit, &dragObj);
  p.drag = dragObj ? dragObj->weak() : WeakRef<Object>();
  refresh(p);

  if (downHandler)
    eachHandlerOn<PointerDownHandler>(pressObj, [&](PointerDownHandler* h) {
      guarded("pointer down", [&] { h->onPointerDown(d); });
    });
  refresh(p);
  if (Object* drag = p.drag.get())
    eachHandlerOn<InitializePotentialDragHandler>(drag, [&](InitializePotentialDragHandler* h) {
      guarded("potential drag", [&] { h->onInitializePotentialDrag(d); });
    });
}

void EventSystem::move(Pointer& p, Vec2 pos) {
  PointerEventData& d = p.data;
  d.delta = pos - d.position;
  // A pointer that stays put causes no raycast, so hover is not worked out again.
  if (d.delta.x == 0.f && d.delta.y == 0.f) return;
  d.position = pos;
  Graphic* g = raycast(pos);
  Object* hit = g ? g->object() : nullptr;
  d.pointerCurrentRaycast = hit;
  setEnter(p, hit);
  refresh(p);

  Object* drag = p.drag.get();
  if (drag && !d.dragging) {
    const float dx = pos.x - d.pressPosition.x, dy = pos.y - d.pressPosition.y;
    const float t = static_cast<float>(dragThreshold_);
    // Compares squares, measured from the press position, so small moves add up. With the
    // threshold at 10, an offset of 6 and 8 gives 100 and starts the drag. A potential-drag
    // handler can clear useDragThreshold to start it on the first move.
    if (!d.useDragThreshold || dx * dx + dy * dy >= t * t) {
      d.dragging = true;
      d.eligibleForClick = false;  // no click after a drag
      eachHandlerOn<BeginDragHandler>(drag, [&](BeginDragHandler* h) {
        guarded("begin drag", [&] { h->onBeginDrag(d); });
      });
      refresh(p);
      // The press gives way to the drag.
      Object* press = p.press.get();
      // When one object takes both press and drag it keeps the press, and hears its pointer up on
      // release. Otherwise the up is sent now, and clearing the press stops a second one.
      if (press && press != p.drag.get()) {
        eachHandlerOn<PointerUpHandler>(press, [&](PointerUpHandler* h) {
          guarded("pointer up", [&] { h->onPointerUp(d); });
        });
        p.press = {};
        refresh(p);
      }
    }
  }
  if (d.dragging)
    if (Object* dr = p.drag.get())
      eachHandlerOn<DragHandler>(dr, [&](DragHandler* h) { guarded("drag", [&] { h->onDrag(d); }); });
}

void EventSystem::up(Pointer& p, Vec2 pos) {
  PointerEventData& d = p.data;
  d.delta = pos - d.position;
  d.position = pos;
  d.releasedThisFrame = true;
  Graphic* g = raycast(pos);
  Object* hit = g ? g->object() : nullptr;
  d.pointerCurrentRaycast = hit;
  refresh(p);

  if (Object* press = p.press.get())
    eachHandlerOn<PointerUpHandler>(press, [&](PointerUpHandler* h) {
      guarded("pointer up", [&] { h->onPointerUp(d); });
    });
  Object* clickUnder = nullptr;
  handlerIn<PointerClickHandler>(hit, &clickUnder);
  Object* clickTarget = clickTargets_[d.pointerId].get();
  // The click handler is searched for again from what is under the pointer now. Pressing a
  // button's label and releasing on its icon therefore still clicks, as both lead up to the same
  // button.
  if (d.eligibleForClick && clickTarget && clickUnder == clickTarget) {
    d.clickCount = 1;
    refresh(p);
    eachHandlerOn<PointerClickHandler>(clickTarget, [&](PointerClickHandler* h) {
      guarded("pointer click", [&] { h->onPointerClick(d); });
    });
  }
  if (d.dragging) {
    refresh(p);
    Object* dropObj = nullptr;
    // Drop goes out before end drag, and dragging is still true for both.
    if (handlerIn<DropHandler>(hit, &dropObj))
      eachHandlerOn<DropHandler>(dropObj, [&](DropHandler* h) { guarded("drop", [&] { h->onDrop(d); }); });
    if (Object* dr = p.drag.get())
      eachHandlerOn<EndDragHandler>(dr, [&](EndDragHandler* h) { guarded("end drag", [&] { h->onEndDrag(d); }); });
  }
  d.dragging = false;
  p.down = false;
  p.press = {};
  p.drag = {};
  clickTargets_.erase(d.pointerId);
  // A lifted pointer hovers over nothing, so this sends the remaining exits. The down flag is
  // already cleared, so touchCount no longer includes this pointer when they arrive.
  setEnter(p, nullptr);
  refresh(p);
}

}  // namespace engine
