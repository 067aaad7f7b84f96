#pragma once
// Sprites by name, for templates and code: sprites registered by name (cut from
// textures, or read from a sprite sheet file), then a resolver that another
// layer may install (the game's sprite tables), then a whole image resource of
// that name. Cleared for every new engine.
//
// A sprite sheet file:
//   <SpriteSheet texture="panel.png">  <!-- beside the sheet, or a resource name -->
//     <Sprite name="demo/panel" rect="0 0 64 64" border="16 16 16 16" pivot="0.5 0.5" pixelsPerUnit="100"/>
//   </SpriteSheet>
// Pixel rectangles count from the texture's bottom left.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"

namespace engine {

class SpriteLibrary {
 public:
  using Resolver = std::function<std::shared_ptr<Sprite>(const std::string& name)>;

  static void add(const std::string& name, std::shared_ptr<Sprite> sprite);
  static void remove(const std::string& name);
  static void setResolver(Resolver resolver);
  // Reads a sheet and registers its sprites; answers how many. Throws TemplateError.
  static int loadSheet(const std::filesystem::path& file);
  // The sprite of that name, or null (with a warning) when nothing provides it.
  static std::shared_ptr<Sprite> find(const std::string& name);
  static bool has(const std::string& name);
};

}  // namespace engine
