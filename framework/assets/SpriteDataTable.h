#pragma once
// One stored sprite table ("SpriteTable/<name>", a JSON text):
//   {"list": [{"name": "s14", "texture": "Art/Cards/Classic/s14",
//              "rect": [x, y, width, height], "border": [left, bottom, right, top],
//              "pivot": [x, y], "pixelsPerUnit": 200}, ...]}
// "border" (none), "pivot" (the centre) and "pixelsPerUnit" (100) may be left out.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/assets/AssetLoader.h"
#include "framework/assets/SpriteRecord.h"

class SpriteDataTable {
 public:
  using Sprite = Korvane::Quelt::SpriteRecord;

  std::string tableName;
  std::vector<Sprite> list;
  std::unordered_map<std::string, Sprite> nameSpriteDir;

  // Rebuilds nameSpriteDir from list. All or nothing: when a name occurs twice
  // the error is logged once and the dictionary stays empty.
  bool Init();

  // The table in its stored form; nothing (with the reason) when malformed.
  static std::shared_ptr<SpriteDataTable> Parse(const std::string& tableName, const std::string& text,
                                                std::string* why);
};

template <>
struct Korvane::Quelt::AssetLoader<SpriteDataTable> {
  static std::shared_ptr<SpriteDataTable> Load(const std::string& path);
};
