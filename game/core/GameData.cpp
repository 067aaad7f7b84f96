/*
 * Keeps small flags and counters in static fields and mirrors them to the engine's preferences,
 * under keys that carry preNum. With no current engine the setters still change the field and
 * store nothing. The resume flag is stored in reverse, 0 for a match to resume, and
 * isPlayingLastGame(true) holds that write back until RoundSnapshotsStored(true) has been called.
 */
#include "game/core/GameData.h"

#include "engine/core/Engine.h"
#include "engine/core/StaticResets.h"

namespace Korvane::Quelt {
namespace {
engine::StaticReset gReset([] { GameData::Reset(); });

engine::Prefs* prefs() { return engine::Engine::hasCurrent() ? &engine::Engine::current().prefs() : nullptr; }
}  // namespace

std::string GameData::FormatKey(const std::string& format) {
  std::string out = format;
  const std::string n = std::to_string(preNum);
  // The search goes on behind the inserted number; with preNum 0, a_{0} becomes a_0.
  for (size_t p = out.find("{0}"); p != std::string::npos; p = out.find("{0}", p + n.size())) out.replace(p, 3, n);
  return out;
}

void GameData::todayRoundCount(int value) {
  _todayRoundCount = value;
  if (auto* p = prefs()) p->setInt(todayRoundCountKey, value);
}

void GameData::isPlayingLastGame(bool value) {
  _isPlayingLastGame = value;
  if (value && !_roundSnapshotsStored) return;
  if (auto* p = prefs()) p->setInt(isTurnOverKey, value ? 0 : 1);
}

void GameData::RoundSnapshotsStored(bool stored) {
  _roundSnapshotsStored = stored;
  if (stored && _isPlayingLastGame)
    if (auto* p = prefs()) p->setInt(isTurnOverKey, 0);
}

void GameData::ReadIsPlayingLastGame() {
  auto* p = prefs();
  // An absent key reads as 1, so a first start has nothing to resume.
  _isPlayingLastGame = p && p->getInt(isTurnOverKey, 1) == 0;
}

void GameData::ShouldShowNewGameMode(bool value) {
  if (value == _shouldShowNewGameModule) return;
  _shouldShowNewGameModule = value;
  if (auto* p = prefs()) p->setInt(shouldNewGameModuleDialogKey, value ? 1 : 0);
}

void GameData::Reset() {
  // preNum has to be set before the keys, as FormatKey builds it into each of them.
  preNum = 0;
  isFirstIn = false;
  isInvariantCultureUser_Key = FormatKey("is_Invariant_CultureUser_Key_{0}");
  todayRoundCountKey = FormatKey("todayRoundCount_Key_{0}");
  isRoundOverKey = FormatKey("IsThisRoundOver_Key_{0}");
  isTurnOverKey = FormatKey("IsThisTurnOver_Key_{0}");
  curFirstMoveIndexKey = FormatKey("currentFirstMoveIndex_Key_{0}");
  playGuideKey = FormatKey("playGuide_Key_{0}");
  guideStepIndexKey = FormatKey("guideStepIndex_Key_{0}");
  playTipGuideKey = FormatKey("playTipGuide_Key_{0}");
  unlockThemeKey = FormatKey("unlockTheme_Key_{0}");
  firstLoginVersionKey = FormatKey("firstLoginVersion_Key_{0}");
  curVersionLoginKey = FormatKey("curVersionLogin_Key_{0}");
  shouldNewGameModuleDialogKey = FormatKey("shouldNewGameModuleDialog_Key_{0}");
  _todayRoundCount = 0;
  _isPlayingLastGame = false;
  _roundSnapshotsStored = false;
  _shouldShowNewGameModule = false;
}

}  // namespace Korvane::Quelt
