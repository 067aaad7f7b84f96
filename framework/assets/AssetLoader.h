#pragma once
// How a resource of one type is read from its path. Each asset type that the
// AssetManager hands out specialises this with
//   static std::shared_ptr<T> Load(const std::string& path);
// returning null when no resource of that type lies at the path.
#include <memory>
#include <string>

namespace Korvane::Quelt {

template <class T>
struct AssetLoader;

}  // namespace Korvane::Quelt
