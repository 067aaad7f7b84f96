#pragma once
// The end of a round. After the last trick it freezes the table for the
// round-end effects (emotions, the "RoundComplete" banner, in Spades the 50s
// of the nil bids made); when the flow enters finishGame it scores the round
// by the running mode, appends the round's record to the history, adds the
// points to the match totals, reports the round to analytics and opens the
// score sheet. It also answers whether the match is over and who won it.
//
// Round points, with b and t a player's bid and tricks and B the declarer's bid:
//   Normal, Gommeli: b != 0: t if t >= b, else -B; b == 0: t if t >= 1, else -B
//   Spades:  b != 0: t + 9b if t >= b, else -10b; nil: +50 with no trick, else -50
//   Fixed:   t (the tricks taken minus the target)
//   Part:    the declaring team (a when the declarer's index is even) T if its
//            tricks T reach its bids S, else -S; the defenders their tricks if
//            each took one, else -S.
// Letters a to d are player indexes 0 to 3; in Part a is players 0 and 2.
#include <array>
#include <string>
#include <vector>

#include "framework/tool/SingletonMono.h"
#include "game/core/GameTypes.h"

namespace Korvane::Quelt {

class PlayerInfo;

class FinishGameManger : public qxUtil::SingletonMono<FinishGameManger> {
 public:
  // Rounds of the match scored so far (while a round is played, its 0-based number).
  static inline int roundId = 0;
  // From the last trick until the score sheet closes.
  static inline bool isRoundEnd = false;
  // The points the round just scored gives each letter, until the sheet closes.
  static inline int aTeamPoints = 0, bTeamPoints = 0, cTeamPoints = 0, dTeamPoints = 0;

  // The round's players, taken at the last trick (playerInfo3 in the four-player modes only).
  PlayerInfo* playerInfo0 = nullptr;
  PlayerInfo* playerInfo1 = nullptr;
  PlayerInfo* playerInfo2 = nullptr;
  PlayerInfo* playerInfo3 = nullptr;

  // At the end of every trick's collection; acts after the last trick only.
  void CheckRoundEnd();
  // The finishGame entry: scores the round and opens the score sheet.
  void ShowPointModule();
  // The match is over: its last round is scored, or the guided game runs
  // (which always ends with its round). Sets GameController.playerWin then.
  static bool CheckGameEnd();
  // The score sheet's close: the round's points go back to 0.
  static void RevertRoundInfo();
  // The template under parent, or under the game canvas without one.
  static engine::Object* CreateFinishObj(const std::string& objName, engine::Object* parent);
  // The round's analytics: rounds played, its minutes, its score, the match's result.
  void LogRoundEnd();
  // The round-complete effect and banner, or in Spades the scoring tip first while it is due.
  void PlayGameEndAnime();

  // The points of letters a to d by mode, from the bids and tricks of players
  // 0 to 2 or 0 to 3 and the declarer's index; Part fills a and b only.
  static std::array<int, 4> RoundPoints(GameMode mode, const std::vector<int>& bids, const std::vector<int>& tricks,
                                        int trumpPlayerIndex);
  static bool IsLastTrickIn();

  static void Reset();

 private:
  std::vector<PlayerInfo*> RoundPlayers();
};

}  // namespace Korvane::Quelt
