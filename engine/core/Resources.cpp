#include "engine/core/Resources.h"

#include "engine/core/Storage.h"

namespace engine {
namespace fs = std::filesystem;

Resources::Resources() {
#ifdef QUELT_SOURCE_RESOURCES
  roots_.emplace_back(QUELT_SOURCE_RESOURCES);
#endif
#ifdef QUELT_BUILD_RESOURCES
  roots_.emplace_back(QUELT_BUILD_RESOURCES);
#endif
}

std::optional<fs::path> Resources::find(const std::string& name, const std::vector<std::string>& extensions) const {
  // Names never climb out of the resource roots.
  fs::path rel(name);
  if (rel.is_absolute()) return std::nullopt;
  for (auto& part : rel)
    if (part == "..") return std::nullopt;
  for (auto& root : roots_) {
    std::error_code ec;
    fs::path p = root / rel;
    if (fs::is_regular_file(p, ec)) return p;
    for (auto& ext : extensions) {
      fs::path q = root / (name + ext);
      if (fs::is_regular_file(q, ec)) return q;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::loadText(const std::string& name) const {
  auto p = find(name, {".txt", ".json", ".xml", ".bytes"});
  if (!p) return std::nullopt;
  // Authored text that ships with the game, not a stored file: a generous bound.
  constexpr size_t kResourceLimit = size_t(64) << 20;
  return Storage::readFile(*p, kResourceLimit);
}

}  // namespace engine
