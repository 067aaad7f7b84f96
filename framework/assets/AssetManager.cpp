/*
 * Turns logical asset names into resource paths through a table filled on the first lookup. The
 * table comes from JsonParseManager, which fetches its text from this same manager by path, so
 * that loading never re-enters the name lookup.
 */
#include "framework/assets/AssetManager.h"

#include "engine/core/Log.h"
#include "engine/core/LookupError.h"
#include "framework/assets/JsonParseManager.h"

namespace Korvane::Quelt {

void AssetManager::LoadAssetPathDictionary() {
  std::unordered_map<std::string, std::string> table;
  auto config = KorvaneFrame::Tool::JsonParseManager::GetInstance()->ParseAssetPath();
  if (config) {
    std::string twice;
    for (const auto& entry : config->AssetPathConfiguration) {
      if (!table.emplace(entry.AssetName, entry.AssetPath).second)
        twice += (twice.empty() ? "" : ", ") + entry.AssetName;
    }
    if (!twice.empty()) {
      // All or nothing: a table with a doubled name would hand out whichever came first.
      engine::Log::error("asset path table: names that occur twice: " + twice + "; no asset can be looked up");
      table.clear();
    }
  }
  // Assigned even when empty, so a failed load still counts as done: later lookups throw at once
  // instead of reading and logging again.
  assetPathDictionary = std::move(table);
}

std::string AssetManager::GetAssetPathByName(const std::string& assetName) {
  if (!assetPathDictionary) LoadAssetPathDictionary();
  auto it = assetPathDictionary->find(assetName);
  if (it == assetPathDictionary->end())
    throw engine::LookupError("asset '" + assetName + "' is not in the asset path table");
  return it->second;
}

}  // namespace Korvane::Quelt
