#pragma once
// The proxy of the library's mediation listener: called on a library thread
// once the mediation network has initialised.
#include "services/platform/IAdLibrary.h"
#include "services/tavirel/AdEvent.h"

namespace Tavirel {

class MediationInitializeListener : public Korvane::Quelt::IAdLibrary::MediationListener {
 public:
  AdEvent& OnMediationInitialized() { return onMediationInitialized_; }
  void onMediationInitialized() override;

 private:
  AdEvent onMediationInitialized_;
};

}  // namespace Tavirel
