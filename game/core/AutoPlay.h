#pragma once
// --autoplay: the computer rule of the human's seat answers every decision the
// human would make (bids, trump, exchanges, card play) through the same
// handlers a tap reaches, so that headless runs and benchmarks play whole
// matches. Without it the game waits at the human's decision, as a window does.
namespace Korvane::Quelt {

class AutoPlay {
 public:
  static inline bool enabled = false;
};

}  // namespace Korvane::Quelt
