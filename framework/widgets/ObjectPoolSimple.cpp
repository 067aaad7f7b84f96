/*
 * Hands out template instances and takes them back, holding them only by weak references in a
 * stack and a list. New moves an instance from idle to used, Return moves it back, and AddIdle
 * makes new ones, for the initial fill or when New finds the stack empty.
 */
#include "framework/widgets/ObjectPoolSimple.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/UiTemplate.h"

namespace Korvane::Quelt {

void ObjectPoolSimple::onCreate() { Initialize(); }

void ObjectPoolSimple::Initialize() {
  if (!prefab) return;
  for (int i = 0; i < capacity; ++i) AddIdle();
}

void ObjectPoolSimple::AddIdle() {
  if (!prefab) return;
  // Counts handed-out instances too, so names run on: with 2 idle and 1 used the next suffix is
  // _3.
  const size_t before = idle.size() + used.size();
  engine::Object* o = prefab->tryInstantiate(object());
  if (!o) return;
  o->setName(prefab->name() + "_" + std::to_string(before));
  o->setActive(false);
  idle.push(o->weak());
}

engine::Object* ObjectPoolSimple::New() {
  // Instances destroyed behind the pool's back are skipped.
  while (!idle.empty() && !idle.top().get()) idle.pop();
  if (idle.empty()) AddIdle();
  // Still empty when there is no prefab or instantiating it failed; callers must expect null.
  if (idle.empty()) return nullptr;
  engine::Object* o = idle.top().get();
  idle.pop();
  used.push_back(o->weak());
  o->setActive(true);
  return o;
}

void ObjectPoolSimple::Return(engine::Object* instance) {
  if (!instance || instance->isDestroyed()) return;
  instance->setActive(false);
  // Brings back an instance that its user had placed under another parent.
  instance->setParent(object());
  used.erase(std::remove_if(used.begin(), used.end(), [instance](const auto& w) { return w.get() == instance; }),
             used.end());
  idle.push(instance->weak());
}

void ObjectPoolSimple::Clear() {
  auto& e = engine();
  while (!idle.empty()) {
    if (auto* o = idle.top().get()) e.destroy(o);
    idle.pop();
  }
  for (auto& w : used)
    if (auto* o = w.get()) e.destroy(o);
  used.clear();
}

}  // namespace Korvane::Quelt
