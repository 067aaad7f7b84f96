#pragma once
// Placeholder: the stack of decision snapshots of the running round. It keeps
// them in memory; writing "PlayerMove.json" comes with the snapshots themselves.
#include <vector>

#include "framework/tool/Singleton.h"
#include "game/core/CancelInit.h"

namespace Korvane::Quelt {

class CancelManager : public KorvaneFrame::Tool::Singleton<CancelManager> {
 public:
  std::vector<CancelInit> cancelStack;

  void AddItem(const CancelInit& item, bool save);
  void Clear();

 private:
  friend class KorvaneFrame::Tool::Singleton<CancelManager>;
  CancelManager() = default;
};

}  // namespace Korvane::Quelt
