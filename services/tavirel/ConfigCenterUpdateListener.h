#pragma once
// The proxy of the library's config-centre listener: called on a library
// thread once the remote configuration has been updated.
#include "services/platform/IAdLibrary.h"
#include "services/tavirel/AdEvent.h"

namespace Tavirel {

class ConfigCenterUpdateListener : public Korvane::Quelt::IAdLibrary::ConfigCenterListener {
 public:
  AdEvent& OnConfigCenterUpdated() { return onConfigCenterUpdated_; }
  void onConfigCenterUpdated() override;

 private:
  AdEvent onConfigCenterUpdated_;
};

}  // namespace Tavirel
