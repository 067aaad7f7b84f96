#pragma once
// Placeholder: the round history of the running match ("RoundInfo.json"). Only
// what the rules and the flow call is here: dropping the file at a match's end
// and starting a fresh history. The records, their load and save come with the
// round history itself.
#include <filesystem>

#include "framework/tool/Singleton.h"

namespace Korvane::Quelt {

class RoundInfoList : public KorvaneFrame::Tool::Singleton<RoundInfoList> {
 public:
  // A fresh history: the match totals start at 0.
  void RoundInfoInit();
  void DeleteFile();
  bool IsHaveRoundInfo() const { return false; }
  static std::filesystem::path FilePath();

 private:
  friend class KorvaneFrame::Tool::Singleton<RoundInfoList>;
  RoundInfoList() = default;
};

}  // namespace Korvane::Quelt
