/*
 * Turns the stored asset path table into a struct. ParseAssetPath fetches the text and logs
 * failures, while ParseAssetPathText only checks and converts, handing back a reason instead of
 * logging.
 */
#include "framework/assets/JsonParseManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/TextAsset.h"
#include "framework/tool/SystemDefine.h"

namespace KorvaneFrame::Tool {
using DataModule::JsonDataModule::AssetNameAndPath;
using DataModule::JsonDataModule::AssetPathConfig;
using json = nlohmann::ordered_json;

std::optional<AssetPathConfig> JsonParseManager::ParseAssetPathText(const std::string& text, std::string* why) {
  try {
    json root = json::parse(text);
    if (!root.is_object() || !root.contains("AssetPathConfiguration") || !root["AssetPathConfiguration"].is_array())
      throw std::runtime_error("no AssetPathConfiguration array");
    AssetPathConfig config;
    size_t i = 0;
    for (const auto& entry : root["AssetPathConfiguration"]) {
      // The contains checks must come before the indexing: entry is const, and nlohmann's const
      // operator[] requires the key to exist.
      if (!entry.is_object() || !entry.contains("AssetName") || !entry.contains("AssetPath") ||
          !entry["AssetName"].is_string() || !entry["AssetPath"].is_string())
        throw std::runtime_error("entry " + std::to_string(i) + " lacks a text AssetName or AssetPath");
      config.AssetPathConfiguration.push_back(
          AssetNameAndPath{entry["AssetName"].get<std::string>(), entry["AssetPath"].get<std::string>()});
      ++i;
    }
    return config;
  } catch (const std::exception& e) {
    // Errors thrown by the JSON library land here as well as the ones thrown above. The caller may
    // pass null when it has no use for the reason.
    if (why) *why = e.what();
    return std::nullopt;
  }
}

std::optional<AssetPathConfig> JsonParseManager::ParseAssetPath() {
  // Fetched by path, not by name: a name lookup needs the very table that is being read here.
  auto text = Korvane::Quelt::AssetManager::GetInstance()->GetAssetByPath<Korvane::Quelt::TextAsset>(
      SystemDefine::AssetPathConfiguration);
  if (!text) {
    engine::Log::error(std::string("asset path table ") + SystemDefine::AssetPathConfiguration + " not found");
    return std::nullopt;
  }
  std::string why;
  auto config = ParseAssetPathText(text->text, &why);
  if (!config) engine::Log::error(std::string("asset path table ") + SystemDefine::AssetPathConfiguration + ": " + why);
  return config;
}

}  // namespace KorvaneFrame::Tool
