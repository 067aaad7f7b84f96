/*
 * Hands a spawned object back to the pool once its delay has passed, through a routine that holds
 * the object weakly.
 */
#include "framework/ui/PoolObject.h"

#include "engine/core/Object.h"
#include "framework/ui/ObjectPool.h"

namespace KorvaneFrame::Tool {

void PoolObject::OnObjectInit(const std::any&) { startRoutine(RecycleLater(object()->weak(), recycleDelayTime)); }

engine::Routine PoolObject::RecycleLater(engine::WeakRef<engine::Object> object, float delay) {
  co_yield engine::Wait::seconds(delay);
  // An object destroyed during the wait reads null here and is skipped.
  if (engine::Object* o = object.get()) KorvaneFrame::ObjectPool::ObjectPool::GetInstance()->RecycleObject(o);
}

}  // namespace KorvaneFrame::Tool
