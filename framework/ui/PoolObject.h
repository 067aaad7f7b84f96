#pragma once
// A pooled object: initialised when the pool spawns it with a hook, and by
// default handed back to the pool recycleDelayTime seconds (scaled time) later.
#include <any>

#include "engine/core/Component.h"

namespace KorvaneFrame::Tool {

class PoolObject : public engine::Component {
 public:
  float recycleDelayTime = 3.f;

  // Starts the recycle routine.
  virtual void OnObjectInit(const std::any& parameters);
  virtual void OnObjectDispose() {}

 private:
  static engine::Routine RecycleLater(engine::WeakRef<engine::Object> object, float delay);
};

}  // namespace KorvaneFrame::Tool
