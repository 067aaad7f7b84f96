#pragma once
// Sprite records of the sprite tables as drawable engine sprites, and the
// names templates give them: sprite="Table/Name" is sprite Name of the table
// "SpriteTable/Table" (sprite="MultiThemeSprite/BGImage0",
// sprite="ButtonSprite/BtnGreen"). Installed as the sprite library's resolver,
// so images in templates and code find table sprites by that name.
#include <memory>
#include <string>

#include "framework/assets/SpriteRecord.h"

namespace engine {
class Sprite;
}

namespace KorvaneFrame::UI {

class UISprites {
 public:
  // The record's picture (its resource, or the user image's pixels), rectangle, border, pivot and
  // pixels per unit; null (with a warning) when the picture cannot be had.
  static std::shared_ptr<engine::Sprite> FromRecord(const Korvane::Quelt::SpriteRecord& record);
  // "Table/Name" from the sprite tables; null when the table or the name is not there.
  static std::shared_ptr<engine::Sprite> FindByTableName(const std::string& tableAndName);
  // Makes the sprite library resolve table names (call once per engine, before templates load).
  static void InstallResolver();
};

}  // namespace KorvaneFrame::UI
