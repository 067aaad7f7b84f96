#pragma once
// The banner's events the game subscribes to.
#include "services/tavirel/AdEvent.h"

namespace Tavirel {

class IBannerAdListener {
 public:
  virtual ~IBannerAdListener() = default;
  virtual AdEvent& OnSuccess() = 0;
  virtual AdEvent& OnFailure() = 0;
  virtual AdEvent& OnClick() = 0;
};

}  // namespace Tavirel
