#pragma once
// UI templates as assets: AssetManager::GetAssetByName<engine::UiTemplate>("GameModule")
// reads the XML file that the asset path table names ("UI/GameModule" ->
// resources/UI/GameModule.xml). A path with no file gives null quietly (the
// caller reports the missing template); a file that is not a usable template
// logs its error (file and line) and gives null.
#include <memory>
#include <string>

#include "engine/ui/UiTemplate.h"
#include "framework/assets/AssetLoader.h"

template <>
struct Korvane::Quelt::AssetLoader<engine::UiTemplate> {
  static std::shared_ptr<engine::UiTemplate> Load(const std::string& path);
};
