#pragma once
// Files on disk: whole-file reads and atomic writes (temporary file, flush,
// rename), and the game's private data directory.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Storage {
 public:
  // Reads a whole file; nothing when it is missing or unreadable.
  static std::optional<std::string> readFile(const std::filesystem::path& path);
  // Writes through a temporary file in the same folder, flushed and renamed over
  // the target, so that a crash leaves either the old or the new file.
  static bool writeAtomic(const std::filesystem::path& path, const std::string& bytes);
  static bool remove(const std::filesystem::path& path);
  static bool exists(const std::filesystem::path& path);

  // The default data directory: $XDG_DATA_HOME/quelt or ~/.local/share/quelt.
  static std::filesystem::path defaultDataDir();
  // Creates the directory (and parents); false with a reason when it cannot.
  static bool ensureDir(const std::filesystem::path& dir, std::string* why = nullptr);
};

}  // namespace engine
