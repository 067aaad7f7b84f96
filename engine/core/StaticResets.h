#pragma once
// Process-wide state (singletons, static classes) registers a reset here; every
// new Engine runs them all, so that each test starts from a fresh game.
#include <functional>

namespace engine {

class StaticResets {
 public:
  static void add(std::function<void()> reset);
  static void runAll();
};

// Registers a reset once, from a static initialiser or a first use.
struct StaticReset {
  explicit StaticReset(std::function<void()> reset) { StaticResets::add(std::move(reset)); }
};

}  // namespace engine
