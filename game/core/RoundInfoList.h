#pragma once
// The round history of the running match: one record per scored round, the
// Part rounds in PCeachRoundInfos and every other mode's in SeachRoundInfos
// (only one list fills within a match). The score sheet saves it to
// "RoundInfo.json" each time it opens; the start-up load restores the round
// number and the match totals from it, so a match closed between rounds goes
// on at the next start. The file goes when a match ends or a new game starts.
//
// The file is one compact JSON object: "PCeachRoundInfos" then
// "SeachRoundInfos", each an array of records whose members are the record's
// fields in their declared order. A missing or empty file is no history. Any
// other file that is not that shape (unreadable, larger than kFileLimit, a
// value that is no whole number within a million either way), or whose
// records are not those of the running mode, counts as no history as well:
// it is kept aside at a free "RoundInfo.json.bad…" name with a warning.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/tool/Singleton.h"
#include "game/core/PCPointRoundInfo.h"
#include "game/core/SPointRoundInfo.h"

namespace Korvane::Quelt {

class RoundInfoList : public KorvaneFrame::Tool::Singleton<RoundInfoList> {
 public:
  std::vector<PCPointRoundInfo> PCeachRoundInfos;
  std::vector<SPointRoundInfo> SeachRoundInfos;

  // At start-up: the stored history joins the lists, and the round number and
  // the match totals are taken from its last record.
  void LoadRoundInfo();
  // The history as the file holds it, written over the file.
  void SaveRoundInfo();
  void WriteToFile(const std::string& text);
  void DeleteFile();
  // At a match's first deal: a fresh history unless the stored match goes on
  // (the match-over key is not 1).
  void RoundInfoInit();
  bool IsHaveRoundInfo() const { return !PCeachRoundInfos.empty() || !SeachRoundInfos.empty(); }
  // The rounds held: the solo list's length, or the partner list's when that is empty.
  int RoundCount() const;

  // The compact text of the history, and its reading; a text that is not a
  // history gives false with the reason.
  std::string ToJson() const;
  static bool FromJson(const std::string& text, RoundInfoList& out, std::string* why);

  static std::filesystem::path FilePath();
  // No match comes near a million points either way: the file's reader takes
  // values within this bound, and a match total saturates there.
  static constexpr int kValueLimit = 1'000'000;
  static int AddToTotal(int total, long long points);
  // Eleven rounds take some 8 KB.
  static constexpr std::size_t kFileLimit = 64 * 1024;

 private:
  friend class KorvaneFrame::Tool::Singleton<RoundInfoList>;
  RoundInfoList() = default;
};

}  // namespace Korvane::Quelt
