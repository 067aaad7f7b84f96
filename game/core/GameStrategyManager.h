#pragma once
// Reads at start-up when interstitials may show: the optional file
// "spades_config.json" in the private data directory (the game never writes
// it) or, without it, the built-in text "Data/local_spades_config". The same
// start-up call reads the losing streak of the lucky deal.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "framework/tool/SingletonMono.h"
#include "game/core/StrategyConfig.h"

namespace Korvane::Quelt {

class GameStrategyManager : public qxUtil::SingletonMono<GameStrategyManager> {
 public:
  // Nothing until read; nothing also when neither text could be read, and
  // then no interstitial shows.
  std::optional<StrategyConfig> strategyConfig;

  void InitAllStrategy();
  void InitStrategyConfig();
  // The file's text when the file exists, else the built-in resource's.
  std::string GetConfigString() const;
  std::filesystem::path OnlineFilePath() const;
  bool IsOnlineFileExist() const;

  static constexpr const char* kBuiltInResource = "Data/local_spades_config";
  // Three strategies of four numbers fill a few hundred bytes.
  static constexpr std::size_t kFileLimit = 64 * 1024;
};

}  // namespace Korvane::Quelt
