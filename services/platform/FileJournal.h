#pragma once
// The journal of a run: each entry appended to the file as one compact JSON
// line and flushed, so that a crash loses at most the line being written. The
// file grows for the run and is started afresh by the next run; it is a
// record for people, never read back by the game.
#include <filesystem>
#include <fstream>

#include "services/platform/PlatformJournal.h"

namespace Korvane::Quelt {

class FileJournal : public PlatformJournal {
 public:
  // Starts an empty file (making its folder); a file that cannot be opened logs a
  // warning once and the entries go nowhere.
  explicit FileJournal(const std::filesystem::path& file);
  const std::filesystem::path& file() const { return file_; }

 protected:
  void Write(const Json& entry) override;

 private:
  std::filesystem::path file_;
  std::ofstream out_;
};

}  // namespace Korvane::Quelt
