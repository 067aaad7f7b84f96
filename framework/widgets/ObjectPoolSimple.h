#pragma once
// A pool of instances of one UI template under the pool's own object: a stack
// of idle (inactive) instances and a list of those handed out. It fills itself
// with its initial capacity on creation and again on Initialize().
#include <memory>
#include <stack>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class Object;
class UiTemplate;
}  // namespace engine

namespace Korvane::Quelt {

class ObjectPoolSimple : public engine::Component {
 public:
  std::shared_ptr<const engine::UiTemplate> prefab;
  int capacity = 0;

  // Adds `capacity` idle instances.
  void Initialize();
  // An idle instance (a new one when none is idle), activated and listed as used.
  engine::Object* New();
  void Return(engine::Object* instance);
  // Destroys every idle and used instance.
  void Clear();

  int IdleCount() const { return static_cast<int>(idle.size()); }
  int UsedCount() const { return static_cast<int>(used.size()); }

 protected:
  void onCreate() override;

 private:
  void AddIdle();

  std::stack<engine::WeakRef<engine::Object>> idle;
  std::vector<engine::WeakRef<engine::Object>> used;
};

}  // namespace Korvane::Quelt
