/*
 * Serves a spawn from the idle list of that name first and turns to the asset table only when no
 * living instance is left there. The forms that initialise go through SpawnWithInit, which adds
 * the PoolObject hook to the plain spawn. RecycleObject closes the circle by filing the object
 * under its name for a later spawn.
 */
#include "framework/ui/ObjectPool.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LookupError.h"
#include "engine/ui/UiTemplate.h"
#include "framework/assets/AssetManager.h"
#include "framework/ui/PoolObject.h"
#include "framework/ui/UiTemplateLoader.h"

namespace KorvaneFrame::ObjectPool {

engine::Object* ObjectPool::SpawnObjectInternal(const std::string& objName, engine::Object* parent) {
  if (auto it = pool.find(objName); it != pool.end()) {
    auto& idle = it->second;
    while (!idle.empty()) {
      engine::Object* reused = idle.front().get();
      // Taken off the list before the null check, so references to destroyed objects are cleared
      // out as the search passes them. With a destroyed A ahead of a living B, A is dropped and B
      // is handed out.
      idle.erase(idle.begin());
      if (!reused) continue;  // destroyed while idle
      reused->setActive(true);
      return reused;
    }
  }
  std::shared_ptr<engine::UiTemplate> prefab;
  try {
    prefab = Korvane::Quelt::AssetManager::GetInstance()->GetAssetByName<engine::UiTemplate>(objName);
  } catch (const engine::LookupError&) {
    // A name the asset path table lacks is a template that does not exist.
  }
  // Reached with null both when the lookup threw and when it returned nothing, so the two cases
  // log the same error.
  if (!prefab) {
    engine::Log::error(objName + "不存在！！！！！！");
    return nullptr;
  }
  engine::Object* instance = prefab->tryInstantiate(parent);
  if (!instance) {
    engine::Log::error(objName + "不存在！！！！！！");
    return nullptr;
  }
  instance->setName(prefab->name());
  return instance;
}

engine::Object* ObjectPool::SpawnWithInit(const std::string& objName, engine::Object* parent,
                                          const std::any& parameters) {
  engine::Object* obj = SpawnObjectInternal(objName, parent);
  if (!obj) return nullptr;
  auto* poolObject = obj->getComponent<KorvaneFrame::Tool::PoolObject>();
  if (!poolObject) throw engine::LookupError("ObjectPool: " + objName + " has no PoolObject to initialise");
  poolObject->OnObjectInit(parameters);
  return obj;
}

// The hook receives an empty std::any here, so this form suits only pool objects that need no
// parameters; a ModuleObject would throw for want of a position.
engine::Object* ObjectPool::SpawnObject(const std::string& objName) { return SpawnWithInit(objName, nullptr, {}); }

engine::Object* ObjectPool::SpawnObject(const std::string& objName, const std::any& parameters) {
  return SpawnWithInit(objName, nullptr, parameters);
}

// An engine::Object pointer as second argument selects this form, not the std::any one, because a
// pointer conversion ranks above wrapping the value in an any.
engine::Object* ObjectPool::SpawnObject(const std::string& objName, engine::Object* parent) {
  return SpawnWithInit(objName, parent, {});
}

engine::Object* ObjectPool::SpawnObject(const std::string& objName, engine::Object* parent, const std::any&) {
  return SpawnObjectInternal(objName, parent);
}

void ObjectPool::RecycleObject(engine::Object* obj) {
  if (!obj) return;
  obj->setActive(false);
  // Unlike spawning with a hook, recycling accepts objects without a PoolObject. The hook runs
  // before the object is filed, so a spawn made from inside it cannot hand out this same object.
  if (auto* poolObject = obj->getComponent<KorvaneFrame::Tool::PoolObject>()) poolObject->OnObjectDispose();
  // The name is read now, not at spawn: an instance renamed while in use lands under its new name,
  // and spawns of the old name will not find it.
  pool[obj->name()].push_back(obj->weak());
}

}  // namespace KorvaneFrame::ObjectPool
