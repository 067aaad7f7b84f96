#pragma once
// Scene objects made from stored templates by logical name, and taken back for
// reuse. A spawn hands out the oldest idle instance of the name, or
// instantiates the template that the asset path table names (the instance keeps
// the template's name, so that recycling files it under the same name). A name
// whose template cannot be had logs "<name>不存在！！！！！！" and spawns nothing.
#include <any>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/WeakRef.h"
#include "framework/tool/Singleton.h"

namespace engine {
class Object;
}

namespace KorvaneFrame::ObjectPool {

class ObjectPool : public KorvaneFrame::Tool::Singleton<ObjectPool> {
 public:
  // Idle, deactivated instances by object name, oldest first.
  std::unordered_map<std::string, std::vector<engine::WeakRef<engine::Object>>> pool;

  // These three spawn, then call OnObjectInit of the object's PoolObject (which must be there)
  // with the parameters (none for the forms without).
  engine::Object* SpawnObject(const std::string& objName);
  engine::Object* SpawnObject(const std::string& objName, const std::any& parameters);
  engine::Object* SpawnObject(const std::string& objName, engine::Object* parent);
  // Spawns under the parent and runs no hook; the parameters are not passed on.
  engine::Object* SpawnObject(const std::string& objName, engine::Object* parent, const std::any& parameters);

  // Deactivates the object, lets its PoolObject tidy up and files it as idle under its name.
  void RecycleObject(engine::Object* obj);

 private:
  friend class KorvaneFrame::Tool::Singleton<ObjectPool>;
  ObjectPool() = default;
  engine::Object* SpawnObjectInternal(const std::string& objName, engine::Object* parent);
  engine::Object* SpawnWithInit(const std::string& objName, engine::Object* parent, const std::any& parameters);
};

}  // namespace KorvaneFrame::ObjectPool
