#pragma once
// The asset path table as stored: {"AssetPathConfiguration": [{"AssetName": ..., "AssetPath": ...}, ...]}.
#include <vector>

#include "framework/assets/AssetNameAndPath.h"

namespace KorvaneFrame::Tool::DataModule::JsonDataModule {

struct AssetPathConfig {
  std::vector<AssetNameAndPath> AssetPathConfiguration;
};

}  // namespace KorvaneFrame::Tool::DataModule::JsonDataModule
