/*
 * Loads a text resource through the engine and moves it into a shared TextAsset, or gives null
 * when the resource yields no text.
 */
#include "framework/assets/TextAsset.h"

#include "engine/core/Engine.h"

namespace Korvane::Quelt {

std::shared_ptr<TextAsset> AssetLoader<TextAsset>::Load(const std::string& path) {
  auto text = engine::Engine::current().resources().loadText(path);
  if (!text) return nullptr;
  return std::make_shared<TextAsset>(TextAsset{std::move(*text)});
}

}  // namespace Korvane::Quelt
