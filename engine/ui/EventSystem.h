#pragma once
// Turns the frame's raw pointer events (engine::Input) into UI events. Runs in
// Phase::Input. For each pointer it raycasts the layers from the top canvas
// down (raycast targets, canvas groups, raycast filters, clipping masks) and
// sends: enter/exit, down, up, click (released over the pressed object, never
// after a drag), potential drag, begin drag once the pointer has moved past the
// drag threshold, drag, end drag and drop. With multi-touch off only the first
// finger counts. One event system lives on a hidden object, made by the first canvas.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Phase.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Engine;
class Graphic;
class Object;

class EventSystem : public Component {
 public:
  EventSystem();
  ~EventSystem() override;

  // The live event system, or null.
  static EventSystem* current();
  // The live event system, made on a hidden kept object when there is none.
  static EventSystem* ensure(Engine& engine);

  int pixelDragThreshold() const { return dragThreshold_; }
  void setPixelDragThreshold(int px) { dragThreshold_ = px < 0 ? 0 : px; }

  // The topmost graphic that takes a touch at the screen point, or null.
  Graphic* raycast(Vec2 screenPoint) const;
  // Every graphic that takes it, topmost first.
  std::vector<Graphic*> raycastAll(Vec2 screenPoint) const;
  // Pointers held down now.
  int touchCount() const;
  // The data of a held pointer, or null.
  const PointerEventData* pointer(int pointerId) const;

  // The first object from `start` up whose active, enabled component derives from H.
  template <class H>
  static H* handlerIn(Object* start, Object** owner = nullptr);

  // One frame of input; the engine calls it in Phase::Input.
  void process();

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  struct Pointer {
    PointerEventData data;
    WeakRef<Object> press, drag, enter, pressRaycast;
    bool down = false;
  };
  struct Tick;
  void down(Pointer& p, Vec2 pos);
  void move(Pointer& p, Vec2 pos);
  void up(Pointer& p, Vec2 pos);
  void refresh(Pointer& p);
  void setEnter(Pointer& p, Object* hit);

  std::map<int, Pointer> pointers_;
  std::map<int, WeakRef<Object>> clickTargets_;
  int dragThreshold_ = 10;
  int primary_ = -1;  // the finger that counts with multi-touch off
  Tick* tick_ = nullptr;
};

}  // namespace engine

#include "engine/core/Object.h"

namespace engine {
template <class H>
H* EventSystem::handlerIn(Object* start, Object** owner) {
  for (Object* o = start; o; o = o->parent()) {
    if (o->isDestroyed() || !o->activeInHierarchy()) continue;
    for (auto& c : o->components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<H*>(c.get())) {
        if (owner) *owner = o;
        return h;
      }
    }
  }
  return nullptr;
}
}  // namespace engine
