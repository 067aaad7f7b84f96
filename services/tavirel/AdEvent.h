#pragma once
// The events of the ad client's listener proxies: raised on the library's
// threads while the game subscribes on the main thread, so adding, removing
// and raising take one lock (the handlers themselves run outside it, on the
// raising thread). Each handler gets the raising proxy and an argument record.
#include <mutex>
#include <string>

#include "framework/tool/Event.h"

namespace Tavirel {

struct AdEventArgs {
  virtual ~AdEventArgs() = default;
};

// What the library says of a shown ad.
struct AdLoadedEventArgs : AdEventArgs {
  std::string Source;
  std::string Id;
};

class AdEvent {
 public:
  using Handler = KorvaneFrame::Tool::Event<const void*, const AdEventArgs&>::Handler;

  int add(Handler handler) {
    std::lock_guard lock(mutex_);
    return event_.add(std::move(handler));
  }
  void remove(int id) {
    std::lock_guard lock(mutex_);
    event_.remove(id);
  }
  // Dropped when nobody has subscribed.
  void Raise(const void* sender, const AdEventArgs& args) const {
    KorvaneFrame::Tool::Event<const void*, const AdEventArgs&> copy;
    {
      std::lock_guard lock(mutex_);
      copy = event_;
    }
    copy.invoke(sender, args);
  }

 private:
  mutable std::mutex mutex_;
  KorvaneFrame::Tool::Event<const void*, const AdEventArgs&> event_;
};

}  // namespace Tavirel
