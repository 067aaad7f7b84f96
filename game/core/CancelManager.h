#pragma once
// The decision snapshots of the running round and the resume of a round the
// app was closed in.
//
// Every human decision pushes a snapshot: a bid-phase one (bid, 3-5-8
// exchange, trump, kitty) empties the stack first, a card to play keeps it, so
// a stack of more than one always has a DropCard on top. Every push rewrites
// "PlayerMove.json" whole and atomically, so a kill leaves the old list or the
// new one, never a resume flag without a file.
//
// The resume reads the file back at the next start, reads every snapshot for
// the running mode and asks SnapshotRule whether the list is a round the game
// can go on with, before anything of the game is touched; it then writes the
// newest one back, lays the table out from it and continues at the step its
// kind names. A resume that cannot be carried out (no file, an empty, damaged
// or refused one) lowers the resume flag and deals afresh.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/tool/Singleton.h"
#include "game/core/CancelInit.h"

namespace Korvane::Quelt {

class CancelManager : public KorvaneFrame::Tool::Singleton<CancelManager> {
 public:
  static constexpr const char* kFileName = "PlayerMove.json";

  std::vector<CancelInit> cancelList;   // push order; what is written
  std::vector<CancelInit> cancelStack;  // the same, newest at the back

  void AddItem(const CancelInit& item, bool save);
  void Clear();
  void SavePlayerMove();
  void WriteToFile(const std::string& text);
  // {"cancelList":[...]}, compact.
  std::string ToJson() const;

  // The snapshots of the stored file when they are a round of the running mode
  // the game can go on with, or nothing with *why (a missing or empty file
  // says so in *why as well).
  std::optional<std::vector<CancelInit>> ReadPlayerMove(std::string* why) const;
  // The round start's check, before the table is laid out for a resume: when
  // the stored snapshots cannot be resumed the flag is lowered (the round is
  // then dealt as usual) and false is returned.
  bool CheckResume();

  // ---- The resume (the table schedules LoadPlayerMove 0.02 s after its first frame).
  void LoadPlayerMove();
  void LoadLastGameState();
  CancelType Cancel(bool gameLoad);
  CancelInit GetLastItem(bool gameLoad);
  void RestoreGame_Solo(const CancelInit& cancelInit);
  void RestoreGame_Part(const CancelInit& cancelInit);
  void RestoreGame_Three(const CancelInit& cancelInit);

  static std::filesystem::path FilePath();

 private:
  friend class KorvaneFrame::Tool::Singleton<CancelManager>;
  CancelManager() = default;

  // Lowers the resume flag and deals the round that could not be resumed.
  void AbandonResume(const std::string& why);
  // The deck object off the table and the deal marked as done.
  static void MarkDealDone();
  // The human's hand, the bubbles and, in the three-player modes, the kitty of a bid-phase snapshot.
  static void RestoreBidPhase(const CancelInit& cancelInit, bool withKitty);
};

}  // namespace Korvane::Quelt
