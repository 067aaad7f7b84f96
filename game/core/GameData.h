#pragma once
// The game's own preference keys, and three values written through to the
// preference store whenever they change: today's round count, the resume flag
// of an interrupted round, and whether a new game must be confirmed. Every key
// is a name, "_Key_" and the profile number preNum (0).
#include <string>

namespace Korvane::Quelt {

class GameData {
 public:
  static inline int preNum = 0;
  static inline bool isFirstIn = false;

  static inline std::string isInvariantCultureUser_Key;
  static inline std::string todayRoundCountKey;
  static inline std::string isRoundOverKey;
  static inline std::string isTurnOverKey;
  static inline std::string curFirstMoveIndexKey;
  static inline std::string playGuideKey;
  static inline std::string guideStepIndexKey;
  static inline std::string playTipGuideKey;
  static inline std::string unlockThemeKey;
  static inline std::string firstLoginVersionKey;
  static inline std::string curVersionLoginKey;
  static inline std::string shouldNewGameModuleDialogKey;

  static int todayRoundCount() { return _todayRoundCount; }
  static void todayRoundCount(int value);
  // Stored inverted, as "IsThisTurnOver_Key_0": 0 while a round can be
  // resumed. Lowering it is stored at once; raising it is stored once the
  // round's snapshots are on disk too, so that a start never finds the flag
  // raised over the snapshots of an earlier round.
  static bool isPlayingLastGame() { return _isPlayingLastGame; }
  static void isPlayingLastGame(bool value);
  // Whether the running round's snapshots are on disk (the snapshot service
  // tells); once they are, a raised flag is stored.
  static void RoundSnapshotsStored(bool stored);
  // The flag from the store at start-up: raised only when the key holds 0.
  static void ReadIsPlayingLastGame();
  // Writes only when the value changes.
  static bool ShouldShowNewGameMode() { return _shouldShowNewGameModule; }
  static void ShouldShowNewGameMode(bool value);

  // "{0}" replaced by preNum.
  static std::string FormatKey(const std::string& format);
  // What the static constructor does: preNum 0, isFirstIn false, the keys.
  static void Reset();

 private:
  static inline int _todayRoundCount = 0;
  static inline bool _isPlayingLastGame = false;
  static inline bool _roundSnapshotsStored = false;
  static inline bool _shouldShowNewGameModule = false;
};

}  // namespace Korvane::Quelt
