#pragma once
// One entry of the asset path table: a logical name and the resource path it stands for.
#include <string>

namespace KorvaneFrame::Tool::DataModule::JsonDataModule {

struct AssetNameAndPath {
  std::string AssetName;
  std::string AssetPath;
};

}  // namespace KorvaneFrame::Tool::DataModule::JsonDataModule
