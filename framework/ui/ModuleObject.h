#pragma once
// A pooled UI object: placed at the anchored position it is spawned with (a
// 2D vector), and never recycled by itself.
#include "framework/ui/PoolObject.h"

namespace KorvaneFrame::ObjectPool {

class ModuleObject : public KorvaneFrame::Tool::PoolObject {
 public:
  void OnObjectInit(const std::any& parameters) override;
};

}  // namespace KorvaneFrame::ObjectPool
