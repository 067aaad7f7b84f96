#include "game/core/GameStrategyManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Storage.h"
#include "game/core/AILevelAndLuckyStrategy.h"

namespace Korvane::Quelt {

void GameStrategyManager::InitAllStrategy() {
  InitStrategyConfig();
  AILevelAndLuckyStrategy::Init();
  if (strategyConfig) engine::Log::error("Has AD strategyConfig");
}

// A file that cannot be read or is not a JSON object falls back to the
// built-in text and stays as it is (the game never writes it); when the
// built-in text fails as well no strategy is kept and interstitials are skipped.
void GameStrategyManager::InitStrategyConfig() {
  std::string why;
  if (const auto path = OnlineFilePath(); !path.empty()) {
    auto text = engine::Storage::read(path, kFileLimit);
    if (text.ok()) {
      if (auto c = StrategyConfig::FromJson(text.bytes, &why)) {
        strategyConfig = *c;
        return;
      }
    } else {
      why = text.why;
    }
    if (!text.missing())
      engine::Log::warning("spades_config.json is " + why + "; left as it is, using the built-in strategies");
  }
  auto builtIn = engine::Engine::current().resources().loadText(kBuiltInResource);
  if (!builtIn) {
    engine::Log::warning(std::string("the resource ") + kBuiltInResource + " is missing; no interstitials");
    return;
  }
  if (auto c = StrategyConfig::FromJson(*builtIn, &why)) {
    strategyConfig = *c;
    return;
  }
  engine::Log::warning(std::string("the resource ") + kBuiltInResource + " is " + why + "; no interstitials");
}

std::string GameStrategyManager::GetConfigString() const {
  if (IsOnlineFileExist())
    if (auto text = engine::Storage::readFile(OnlineFilePath(), kFileLimit)) return *text;
  return engine::Engine::current().resources().loadText(kBuiltInResource).value_or(std::string());
}

std::filesystem::path GameStrategyManager::OnlineFilePath() const {
  const auto& dir = engine::Engine::current().dataDir();
  if (dir.empty()) return {};
  return dir / "spades_config.json";
}

bool GameStrategyManager::IsOnlineFileExist() const {
  const auto p = OnlineFilePath();
  return !p.empty() && engine::Storage::exists(p);
}

}  // namespace Korvane::Quelt
