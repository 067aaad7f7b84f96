/*
 * Turns sprite table records into engine sprites and serves them to the sprite library by name.
 * The resolver splits the name, loads the table through the asset manager, finds the record and
 * builds a sprite from it. Each direct call to FromRecord or FindByTableName builds a new sprite;
 * sharing comes from the resolver adding its result to the library.
 */
#include "framework/ui/UISprites.h"

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Texture.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/SpriteDataTable.h"

namespace KorvaneFrame::UI {

std::shared_ptr<engine::Sprite> UISprites::FromRecord(const Korvane::Quelt::SpriteRecord& record) {
  std::shared_ptr<engine::Texture> texture;
  if (record.pixels) {
    const auto& img = *record.pixels;
    texture = std::make_shared<engine::Texture>(img.width, img.height, record.name);
    // Pixels are copied only when the buffer length matches the texture's; otherwise the texture
    // keeps its initial content.
    if (img.rgba.size() == texture->mutablePixels().size()) texture->mutablePixels() = img.rgba;
    texture->markChanged();
  } else {
    texture = engine::Texture::fromResource(record.texture);
  }
  if (!texture) {
    engine::Log::warning("sprite " + record.name + ": no picture " + record.texture);
    return nullptr;
  }
  auto sprite = engine::Sprite::create(texture, {record.rect.x, record.rect.y, record.rect.width, record.rect.height},
                                       record.pivot, record.pixelsPerUnit,
                                       {record.border.left, record.border.bottom, record.border.right,
                                        record.border.top});
  sprite->setName(record.name);
  return sprite;
}

std::shared_ptr<engine::Sprite> UISprites::FindByTableName(const std::string& tableAndName) {
  const auto slash = tableAndName.find('/');
  // Both parts must be non-empty: "ButtonSprite/BtnGreen" splits at index 12 into table and name,
  // while "BtnGreen", "/BtnGreen" and "ButtonSprite/" give null.
  if (slash == std::string::npos || slash == 0 || slash + 1 == tableAndName.size()) return nullptr;
  auto table = Korvane::Quelt::AssetManager::GetInstance()->GetAssetByPath<SpriteDataTable>(
      "SpriteTable/" + tableAndName.substr(0, slash));
  if (!table) return nullptr;
  // The name index may not be built yet on a loaded table, so it is filled from the list before
  // the first lookup.
  if (table->nameSpriteDir.empty() && !table->list.empty()) table->Init();
  auto it = table->nameSpriteDir.find(tableAndName.substr(slash + 1));
  if (it == table->nameSpriteDir.end()) return nullptr;
  return FromRecord(it->second);
}

void UISprites::InstallResolver() {
  engine::SpriteLibrary::setResolver([](const std::string& name) -> std::shared_ptr<engine::Sprite> {
    auto sprite = FindByTableName(name);
    // Kept by the library: every image naming it shares one sprite.
    if (sprite) engine::SpriteLibrary::add(name, sprite);
    return sprite;
  });
}

}  // namespace KorvaneFrame::UI
