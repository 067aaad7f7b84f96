#pragma once
// Placeholder: the round score sheet. Opening it does the sheet's bookkeeping
// (the play flags, today's count, the match end) and 1.5 s later it closes
// itself, which starts the next deal. The sheet comes with the score sheet.
#include "framework/tool/Singleton.h"
#include "game/core/IPointModule.h"

namespace Korvane::Quelt {

class PointModule : public KorvaneFrame::Tool::Singleton<PointModule>, public IPointModule {
 public:
  void PlayLastGameProgress() override {}
  void OpenModuleView();
  void CloseThisView();

 private:
  friend class KorvaneFrame::Tool::Singleton<PointModule>;
  PointModule() = default;
};

}  // namespace Korvane::Quelt
