#pragma once
// The saves of the game's stored files (preferences, settings, statistics,
// round history, snapshots). Each lands atomically (Storage::replaceFile) and
// in the order it was made; a newer save of a file that still waits takes the
// waiting save's place in the line, but never across a group's commit.
//
// A save that fails for a reason that may pass (a full disk, a read-only
// moment) is kept in memory with every later save behind it, and all are
// written by the next save that can; the log says so once, and once more when
// they are written. A save that cannot ever land (a directory stands at the
// path) is logged and dropped, so that it holds nothing up.
//
// A group makes several saves land as one commit. The preference file lands
// first and carries the group's other files under the key kCarriedKey; then
// each file lands; then the preferences again without the key. A start that
// finds the key (the game was killed in between) writes the carried files
// before anything reads them (recover), so a kill at any instant leaves the
// group either not begun or complete.
//
// For the crash tests the environment variable QUELT_CRASH_POINT stops the
// process with SIGKILL at a chosen save: "after:P" right after save P has
// landed, "before:P" once its temporary file is flushed and before it takes
// the file's name. P is N, the N-th save of the run; NAME#K, the K-th save of
// the file NAME ("group#K": the K-th save carrying a group); or either
// followed by +D, the D-th save after that one ("after:group#1+2",
// "before:PlayerMove.json#14"). With a crash point, and with "list", every
// save is logged: "save 37: prefs.json #12, group #1".
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Storage.h"

namespace engine {

class Prefs;

class SaveQueue {
 public:
  static constexpr const char* kCarriedKey = "PendingSaves";

  enum class Saved {
    Landed,   // on disk
    Waiting,  // kept in memory until a save can land
    Refused,  // cannot ever land; logged and dropped
  };

  SaveQueue();
  // A last try; what still waits is lost, and the log names it.
  ~SaveQueue();
  SaveQueue(const SaveQueue&) = delete;
  SaveQueue& operator=(const SaveQueue&) = delete;

  // The file's new contents, or its removal, after every save still waiting.
  // Inside a group the save is held until the group ends (Landed is returned).
  Saved write(const std::filesystem::path& path, std::string bytes);
  Saved remove(const std::filesystem::path& path);
  // Lands what waits; whether nothing waits any more.
  bool flush();
  std::size_t waiting() const { return queue_.size(); }

  // The preference store whose file carries a group's other files.
  void setCarrier(Prefs* prefs) { carrier_ = prefs; }
  // At start, before any stored file is read: writes out the files a killed
  // group left in the carrier, then drops them from it.
  void recover();

  // Every save made while a group lives lands with the others when the
  // outermost group ends.
  class Group {
   public:
    explicit Group(SaveQueue& queue);
    ~Group();
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

   private:
    SaveQueue& queue_;
  };

 private:
  struct Entry {
    std::uint64_t id = 0;
    std::filesystem::path path;
    std::optional<std::string> bytes;  // none: remove the file
    bool carries = false;              // the carrier's file with a group's other files in it
  };
  struct CrashPoint {
    enum class When { Never, List, Before, After } when = When::Never;
    std::string mark;  // empty: the k-th save of the run; "group", or a file name
    long long k = 0;
    long long offset = 0;
    static CrashPoint FromEnvironment();
  };

  Saved save(const std::filesystem::path& path, std::optional<std::string> bytes);
  // Queues a save behind the others; a newer save of a waiting file takes its
  // place, unless a carrying save waits between them. The entry's id.
  std::uint64_t enqueue(Entry entry);
  Storage::Outcome land(const Entry& e);
  // Whether the save about to get number n (or just given it) is the crash point.
  bool crashesAt(long long n, bool isMark) const;
  void endGroup();
  Saved outcomeOf(std::uint64_t id) const;
  // The carried files as the carrier's value: one JSON object of file name to
  // contents (null for a removal), in landing order.
  static std::string CarriedText(const std::vector<Entry>& files);

  Prefs* carrier_ = nullptr;
  std::deque<Entry> queue_;
  std::uint64_t nextId_ = 1;
  std::vector<std::uint64_t> refused_;  // dropped by the last flush
  bool failing_ = false;                // the one warning of a failure has been logged

  int groupDepth_ = 0;
  std::vector<Entry> collected_;  // the open group's saves, first made first

  CrashPoint crash_;
  long long landed_ = 0;                       // saves landed in this run
  std::map<std::string, long long> landedOf_;  // by file name, and "group"
  long long markLanded_ = 0;                   // the number of the crash point's mark, once it has landed
};

}  // namespace engine
