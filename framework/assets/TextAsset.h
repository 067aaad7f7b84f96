#pragma once
// A text resource (.txt, .json, .xml or .bytes) read whole.
#include <memory>
#include <string>

#include "framework/assets/AssetLoader.h"

namespace Korvane::Quelt {

struct TextAsset {
  std::string text;
};

template <>
struct AssetLoader<TextAsset> {
  static std::shared_ptr<TextAsset> Load(const std::string& path);
};

}  // namespace Korvane::Quelt
