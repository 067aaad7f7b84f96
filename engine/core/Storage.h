#pragma once
// Files on disk: the one reader of every stored file, atomic writes (a fresh
// temporary file, flushed and renamed over the target, then the folder
// flushed so that the new name survives a power cut), keeping damaged files
// aside, and the game's private data directory with its lock.
//
// Stored files come from a phone's storage, so anything may stand at their
// path: the reader opens regular files only (a link to one is fine), never
// blocks on a pipe or a device, and refuses a file above its caller's limit
// before allocating for it.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class Storage {
 public:
  // For a file whose reader names no limit of its own.
  static constexpr std::size_t kDefaultReadLimit = std::size_t(1) << 20;

  struct ReadResult {
    enum class State { Read, Missing, Unreadable };
    State state = State::Missing;
    std::string bytes;  // the whole file when read
    std::string why;    // "missing" or "unreadable: <reason>"; empty when read
    bool ok() const { return state == State::Read; }
    bool missing() const { return state == State::Missing; }
  };

  // Reads a whole regular file of at most `limit` bytes.
  static ReadResult read(const std::filesystem::path& path, std::size_t limit);
  // The same, as the bytes or nothing; *why then says "missing" or "unreadable: <reason>".
  static std::optional<std::string> readFile(const std::filesystem::path& path,
                                             std::size_t limit = kDefaultReadLimit, std::string* why = nullptr);

  // Writes through a temporary file of a fresh name in the same folder, flushed
  // and renamed over the target, so that a crash leaves either the old or the
  // new file and no leftover can block a later write. False with *why when not.
  static bool writeAtomic(const std::filesystem::path& path, const std::string& bytes, std::string* why = nullptr);

  // What a write or a removal came to.
  struct Outcome {
    bool done = false;
    // Whether a later try may succeed (a full disk, a read-only moment); not
    // when something that is no file stands at the path.
    bool worthRetrying = false;
    std::string why;
  };
  // writeAtomic with its outcome; `beforeRename` runs once the temporary file
  // is flushed, just before it takes the target's name (the crash tests' hook).
  static Outcome replaceFile(const std::filesystem::path& path, const std::string& bytes,
                             const std::function<void()>& beforeRename = {});
  // Removes a file or link (a missing one counts as removed) and flushes its folder.
  static Outcome removeFile(const std::filesystem::path& path);
  // The process that wrote a temporary file of writeAtomic's naming,
  // "<name>.tmp.<process>.<count>"; nothing for any other name.
  static std::optional<long> temporaryWriter(const std::string& fileName);
  // Removes the temporary files that killed processes left in the directory
  // and its subfolders (links are not followed); the number removed.
  static int removeTemporaries(const std::filesystem::path& dir);

  // Moves whatever stands at the path (a damaged file, a directory, a pipe, a
  // link) to the first free name of "<name>.bad", "<name>.bad.1", … and
  // returns it; nothing with *why when it cannot be kept.
  static std::optional<std::filesystem::path> keepAside(const std::filesystem::path& path, std::string* why = nullptr);
  // The log's words for keepAside's outcome: "kept as <name>" or "could not be kept aside (<why>)".
  static std::string keepAsideNote(const std::filesystem::path& path);

  static bool remove(const std::filesystem::path& path);
  // Whether anything stands at the path (a link to nothing counts as missing).
  static bool exists(const std::filesystem::path& path);

  // The default data directory: $XDG_DATA_HOME/quelt or ~/.local/share/quelt.
  static std::filesystem::path defaultDataDir();
  // Creates the directory (and parents) and checks that the game can enter it,
  // write a file there and rename it into place; false with a reason when not.
  static bool ensureDir(const std::filesystem::path& dir, std::string* why = nullptr);

  // Holds a directory for one running process (an advisory lock the system
  // drops when the process ends, however it ends).
  class DirLock {
   public:
    DirLock() = default;
    ~DirLock();
    DirLock(DirLock&& other) noexcept;
    DirLock& operator=(DirLock&& other) noexcept;
    explicit operator bool() const { return held_; }

   private:
    friend class Storage;
    int fd_ = -1;
    bool held_ = false;
  };
  // The directory's lock. Empty with *why "in use" while another process
  // holds it; held without effect (and a reason in *why) where the file
  // system offers no locks.
  static DirLock lockDir(const std::filesystem::path& dir, std::string* why = nullptr);
};

}  // namespace engine
