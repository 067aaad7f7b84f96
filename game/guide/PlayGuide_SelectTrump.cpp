/*
 * Finds the trump dialog anew on each opening and points the base class's spotlight at its
 * guideSelectBtn.
 */
#include "game/guide/PlayGuide_SelectTrump.h"

#include "framework/ui/UIManager.h"
#include "game/bidding/SelectTrumpSuitModule.h"

namespace Korvane::Quelt {

void PlayGuide_SelectTrump::Register() { RegisterType<PlayGuide_SelectTrump>("PlayGuide_SelectTrump"); }

DecisionDialog* PlayGuide_SelectTrump::Dialog() const { return selectTrumpSuitModule; }

void PlayGuide_SelectTrump::OpenModuleView() {
  BeginOpening();
  selectTrumpSuitModule = dynamic_cast<SelectTrumpSuitModule*>(
      KorvaneFrame::UI::UIManager::GetInstance()->FindModule(SelectTrumpSuitModule::kModuleName));
  // No delay for the spotlight, while the pointer follows after 0.5 s. Without the dialog the
  // target is null.
  SpotlightAfter(0.f, selectTrumpSuitModule ? selectTrumpSuitModule->guideSelectBtn : nullptr, kMaskOffset);
  PointAfter(kPointerDelay);
}

}  // namespace Korvane::Quelt
