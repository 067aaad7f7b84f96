#include "game/core/RoundInfoList.h"

#include "engine/core/Engine.h"
#include "engine/core/Storage.h"
#include "game/core/GameController.h"

namespace Korvane::Quelt {

void RoundInfoList::RoundInfoInit() { GameController::GetInstance()->GameControllerBigInit(); }

void RoundInfoList::DeleteFile() {
  const auto p = FilePath();
  if (!p.empty()) engine::Storage::remove(p);
}

std::filesystem::path RoundInfoList::FilePath() {
  if (!engine::Engine::hasCurrent() || engine::Engine::current().dataDir().empty()) return {};
  return engine::Engine::current().dataDir() / "RoundInfo.json";
}

}  // namespace Korvane::Quelt
