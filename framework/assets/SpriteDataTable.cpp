/*
 * Reads a sprite table from JSON and indexes it by sprite name. Load fetches the text and passes
 * it to Parse, which checks each entry and fills the list in file order. Init is a separate step
 * that builds the name index from that list.
 */
#include "framework/assets/SpriteDataTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
using json = nlohmann::ordered_json;

// Reads a fixed-length number array. An empty fallback marks the member as required, so a missing
// rect throws while a missing border gives four zeros.
std::vector<float> numbers(const json& entry, const char* member, size_t count, std::vector<float> fallback) {
  if (!entry.contains(member)) {
    if (fallback.empty()) throw std::runtime_error(std::string("missing ") + member);
    return fallback;
  }
  const json& a = entry[member];
  if (!a.is_array() || a.size() != count) throw std::runtime_error(std::string(member) + " needs " + std::to_string(count) + " numbers");
  std::vector<float> out;
  for (const auto& v : a) {
    if (!v.is_number()) throw std::runtime_error(std::string(member) + " needs numbers");
    out.push_back(v.get<float>());
  }
  return out;
}
}  // namespace

// The index is built aside and swapped in only when every name is unique. With the names A, B, A
// it logs A, clears the index and returns false, leaving the list itself untouched. The index
// holds copies, so later changes to the list need another Init.
bool SpriteDataTable::Init() {
  std::unordered_map<std::string, Sprite> dir;
  std::string twice;
  for (const auto& sprite : list)
    if (!dir.emplace(sprite.name, sprite).second) twice += (twice.empty() ? "" : ", ") + sprite.name;
  if (!twice.empty()) {
    engine::Log::error("sprite table " + tableName + ": names that occur twice: " + twice +
                       "; the table is left empty");
    nameSpriteDir.clear();
    return false;
  }
  nameSpriteDir = std::move(dir);
  return true;
}

std::shared_ptr<SpriteDataTable> SpriteDataTable::Parse(const std::string& tableName, const std::string& text,
                                                        std::string* why) {
  try {
    json root = json::parse(text);
    if (!root.is_object() || !root.contains("list") || !root["list"].is_array())
      throw std::runtime_error("no list of sprites");
    auto table = std::make_shared<SpriteDataTable>();
    table->tableName = tableName;
    size_t i = 0;
    for (const auto& entry : root["list"]) {
      // The inner try only adds the entry's position, counted from 0, and throws on: a third
      // sprite without a rect is reported as "sprite 2: missing rect". One bad entry therefore
      // rejects the whole table.
      try {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("texture") ||
            !entry["texture"].is_string())
          throw std::runtime_error("needs a text name and texture");
        Sprite s;
        s.name = entry["name"].get<std::string>();
        s.texture = entry["texture"].get<std::string>();
        auto r = numbers(entry, "rect", 4, {});
        s.rect = {r[0], r[1], r[2], r[3]};
        auto b = numbers(entry, "border", 4, {0, 0, 0, 0});
        s.border = {b[0], b[1], b[2], b[3]};
        auto p = numbers(entry, "pivot", 2, {0.5f, 0.5f});
        s.pivot = {p[0], p[1]};
        if (entry.contains("pixelsPerUnit")) {
          if (!entry["pixelsPerUnit"].is_number()) throw std::runtime_error("pixelsPerUnit needs a number");
          s.pixelsPerUnit = entry["pixelsPerUnit"].get<float>();
        }
        if (s.rect.width <= 0 || s.rect.height <= 0 || s.pixelsPerUnit <= 0)
          throw std::runtime_error("needs a positive size and pixels per unit");
        table->list.push_back(std::move(s));
      } catch (const std::exception& e) {
        throw std::runtime_error("sprite " + std::to_string(i) + ": " + e.what());
      }
      ++i;
    }
    return table;
  } catch (const std::exception& e) {
    if (why) *why = e.what();
    return nullptr;
  }
}

std::shared_ptr<SpriteDataTable> Korvane::Quelt::AssetLoader<SpriteDataTable>::Load(const std::string& path) {
  auto text = engine::Engine::current().resources().loadText(path);
  // A missing resource gives null without a log line; only a text that fails to parse is logged.
  // AssetManager does not keep null results, so asking again reads the resource again.
  if (!text) return nullptr;
  std::string why;
  auto table = SpriteDataTable::Parse(path, *text, &why);
  if (!table) engine::Log::error("sprite table " + path + " is unreadable: " + why);
  return table;
}
