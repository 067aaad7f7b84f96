#pragma once
// Reads the asset path table from its text resource.
#include <optional>
#include <string>

#include "framework/assets/AssetPathConfig.h"
#include "framework/tool/Singleton.h"

namespace KorvaneFrame::Tool {

class JsonParseManager : public Singleton<JsonParseManager> {
 public:
  // The table, or nothing (with the reason logged) when the resource is
  // missing or not in the stored form; a table is never returned half read.
  std::optional<DataModule::JsonDataModule::AssetPathConfig> ParseAssetPath();
  // The same from a text, for the reader's own checks.
  static std::optional<DataModule::JsonDataModule::AssetPathConfig> ParseAssetPathText(const std::string& text,
                                                                                   std::string* why);

 private:
  friend class Singleton<JsonParseManager>;
  JsonParseManager() = default;
};

}  // namespace KorvaneFrame::Tool
