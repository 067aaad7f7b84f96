#pragma once
// Names the framework shares across its services.
namespace KorvaneFrame::Tool {

class SystemDefine {
 public:
  // The text resource of the asset path table.
  static constexpr const char* AssetPathConfiguration = "Configurations/AssetPathConfiguration";
};

}  // namespace KorvaneFrame::Tool
