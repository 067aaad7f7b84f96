#include "engine/core/StaticResets.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

void StaticResets::add(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void StaticResets::runAll() {
  // Resets may register further resets (a singleton touched for the first time).
  for (size_t i = 0; i < resets().size(); ++i) {
    auto r = resets()[i];
    r();
  }
}

}  // namespace engine
