/*
 * Finds the bid dialog anew on each opening and hands the object of its "5#" widget to the base
 * class as the spotlight's target.
 */
#include "game/guide/PlayGuide_FirstBid.h"

#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidget.h"
#include "game/bidding/BidModule_Normal.h"

namespace Korvane::Quelt {

void PlayGuide_FirstBid::Register() { RegisterType<PlayGuide_FirstBid>("PlayGuide_FirstBid"); }

DecisionDialog* PlayGuide_FirstBid::Dialog() const { return bidModule; }

void PlayGuide_FirstBid::OpenModuleView() {
  BeginOpening();
  // Null when the module is not found or has another type; the spotlight then gets a null target.
  bidModule = dynamic_cast<BidModule_Normal*>(
      KorvaneFrame::UI::UIManager::GetInstance()->FindModule(BidModule_Normal::kModuleName));
  SpotlightAfter(kMaskDelay, bidModule ? bidModule->FindWidget("5#")->object() : nullptr, kMaskOffset);
  PointAfter(kPointerDelay);
}

}  // namespace Korvane::Quelt
