/*
 * Puts file writes and removals in one line and lands them from the front, stopping at the first
 * that fails but may succeed later. Outside a group a save is queued and flushed at once; inside
 * one it is collected, and endGroup() queues the whole set when the outermost group closes. If the
 * set is committed through the carrier, the carrier's file goes first with copies of the others,
 * and recover() replays those copies when the key is still there at start. Landing also counts
 * saves, which is how a crash point finds its moment.
 */
#include "engine/core/SaveQueue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/StoredJson.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string NameOf(const fs::path& p) { return p.filename().string(); }

// A carried file is named by its bare name in the carrier's folder: nothing
// read from a stored file may write elsewhere.
bool PlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// SIGKILL runs no handlers or destructors, so the message is flushed first. The exit after it
// keeps the promise not to return.
[[noreturn]] void Crash(const char* when, long long n, const fs::path& path) {
  std::fprintf(stderr, "crash point: %s save %lld (%s)\n", when, n, NameOf(path).c_str());
  std::fflush(stderr);
  ::kill(::getpid(), SIGKILL);
  std::_Exit(137);
}

}  // namespace

SaveQueue::CrashPoint SaveQueue::CrashPoint::FromEnvironment() {
  CrashPoint c;
  const char* env = std::getenv("QUELT_CRASH_POINT");
  if (!env || !*env) return c;
  const std::string p = env;
  if (p == "list") {
    c.when = When::List;
    return c;
  }
  // "after:group#1+2" gives mark "group", k 1 and offset 2; "before:37" leaves the mark empty with
  // k 37. A mark cannot contain '#' or '+', which end it.
  const std::regex form(R"((after|before):(?:([^#+]+)#)?(\d+)(?:\+(\d+))?)");
  std::smatch m;
  if (!std::regex_match(p, m, form)) {
    Log::warning("QUELT_CRASH_POINT is '" + p + "': not list, after:P or before:P; ignored");
    return c;
  }
  c.when = m[1] == "after" ? When::After : When::Before;
  c.mark = m[2];
  c.k = std::stoll(m[3]);
  c.offset = m[4].matched ? std::stoll(m[4]) : 0;
  return c;
}

SaveQueue::SaveQueue() : crash_(CrashPoint::FromEnvironment()) {}

SaveQueue::~SaveQueue() {
  // Saves refused during this last flush are logged there; only those still waiting are named
  // below.
  if (queue_.empty() || flush()) return;
  std::string names;
  for (const Entry& e : queue_) names += (names.empty() ? "" : ", ") + NameOf(e.path);
  Log::error(std::to_string(queue_.size()) + " saves could not be written before the end and are lost: " + names);
}

// ---------------------------------------------------------------------------
// Saves

SaveQueue::Saved SaveQueue::write(const fs::path& path, std::string bytes) { return save(path, std::move(bytes)); }

SaveQueue::Saved SaveQueue::remove(const fs::path& path) { return save(path, std::nullopt); }

SaveQueue::Saved SaveQueue::save(const fs::path& path, std::optional<std::string> bytes) {
  if (groupDepth_ > 0) {
    // Within a group only the last contents of each file count.
    for (Entry& e : collected_)
      if (e.path == path) {
        // The file keeps the place of its first save in the group and takes the newest contents.
        e.bytes = std::move(bytes);
        return Saved::Landed;
      }
    collected_.push_back(Entry{0, path, std::move(bytes), false});
    return Saved::Landed;
  }
  // The flush may land or drop older saves too, so this save's own fate is looked up by id.
  const std::uint64_t id = enqueue(Entry{0, path, std::move(bytes), false});
  flush();
  return outcomeOf(id);
}

// Searches from the newest entry back. With A, carrier, C waiting, a new save of C replaces C's
// bytes, while a new save of A goes to the back. A replaced entry keeps its id, so the caller
// follows the older entry. A carrying save is never merged.
std::uint64_t SaveQueue::enqueue(Entry entry) {
  if (!entry.carries) {
    for (auto it = queue_.rbegin(); it != queue_.rend(); ++it) {
      // A carrying save is a commit point: nothing made after it may land before it.
      if (it->carries) break;
      if (it->path == entry.path) {
        it->bytes = std::move(entry.bytes);
        return it->id;
      }
    }
  }
  entry.id = nextId_++;
  queue_.push_back(std::move(entry));
  return queue_.back().id;
}

bool SaveQueue::flush() {
  refused_.clear();
  while (!queue_.empty()) {
    // This refers into the queue, so the entry's name and id must be used before pop_front().
    const Entry& e = queue_.front();
    const Storage::Outcome out = land(e);
    if (out.done) {
      queue_.pop_front();
      continue;
    }
    if (!out.worthRetrying) {
      Log::warning(NameOf(e.path) + " cannot be saved (" + out.why + "); this save is dropped");
      refused_.push_back(e.id);
      queue_.pop_front();
      continue;
    }
    if (!failing_) {
      failing_ = true;
      Log::warning(NameOf(e.path) + " cannot be saved now (" + out.why + "); it and the saves after it are kept " +
                   "in memory and written by the next save that can");
    }
    // Stopping here, rather than trying the next entry, keeps the saves in order.
    return false;
  }
  if (failing_) {
    failing_ = false;
    Log::info("the saves kept in memory are written");
  }
  return true;
}

// An id found in neither list counts as landed. That holds only right after the flush that handled
// it, because the next flush clears refused_.
SaveQueue::Saved SaveQueue::outcomeOf(std::uint64_t id) const {
  for (const Entry& e : queue_)
    if (e.id == id) return Saved::Waiting;
  for (std::uint64_t r : refused_)
    if (r == id) return Saved::Refused;
  return Saved::Landed;
}

// Without a mark, "after:3+2" means save 5. With a mark and an offset the target is unknown until
// the mark has landed: if it landed as save 37, +2 means save 39.
bool SaveQueue::crashesAt(long long n, bool isMark) const {
  if (crash_.mark.empty()) return n == crash_.k + crash_.offset;
  if (crash_.offset == 0) return isMark;
  return markLanded_ > 0 && n == markLanded_ + crash_.offset;
}

Storage::Outcome SaveQueue::land(const Entry& e) {
  using When = CrashPoint::When;
  // The number is provisional: landed_ moves only on success, so a failed try leaves it for the
  // next.
  const long long n = landed_ + 1;
  const std::string name = NameOf(e.path);
  // The ordinal this save would get, one more than those already landed. The counts are kept only
  // while a crash point or "list" is set.
  auto ordinal = [&](const std::string& of) {
    auto it = landedOf_.find(of);
    return (it == landedOf_.end() ? 0 : it->second) + 1;
  };
  const bool isMark = !crash_.mark.empty() && ordinal(crash_.mark) == crash_.k &&
                      (crash_.mark == "group" ? e.carries : crash_.mark == name);
  auto crashBefore = [&] {
    if (crash_.when == When::Before && crashesAt(n, isMark)) Crash("before", n, e.path);
  };
  Storage::Outcome out;
  if (e.bytes) {
    out = Storage::replaceFile(e.path, *e.bytes, crashBefore);
  } else {
    // A removal has no temporary file to prepare, so the crash check comes directly before it.
    crashBefore();
    out = Storage::removeFile(e.path);
  }
  if (!out.done) return out;
  landed_ = n;
  if (crash_.when != When::Never) {
    // Logged before the counts go up, since ordinal() already adds one for this save.
    Log::info("save " + std::to_string(n) + ": " + (e.bytes ? "" : "removed ") + name + " #" +
              std::to_string(ordinal(name)) + (e.carries ? ", group #" + std::to_string(ordinal("group")) : ""));
    ++landedOf_[name];
    if (e.carries) ++landedOf_["group"];
    if (isMark) markLanded_ = n;
  }
  if (crash_.when == When::After && crashesAt(n, isMark)) Crash("after", n, e.path);
  return out;
}

// ---------------------------------------------------------------------------
// Groups

SaveQueue::Group::Group(SaveQueue& queue) : queue_(queue) { ++queue_.groupDepth_; }

// Inner groups only lower the depth, so their saves stay collected for the outermost one.
SaveQueue::Group::~Group() {
  if (--queue_.groupDepth_ == 0) queue_.endGroup();
}

// Entries are keyed by bare file name, which is unique here because endGroup() passes files of one
// folder, each path once.
std::string SaveQueue::CarriedText(const std::vector<Entry>& files) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const Entry& e : files) j[NameOf(e.path)] = e.bytes ? nlohmann::ordered_json(*e.bytes) : nullptr;
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void SaveQueue::endGroup() {
  if (collected_.empty()) return;
  const fs::path carrierFile = carrier_ ? carrier_->file() : fs::path();
  // What the carrier can carry: the other files of its own folder.
  std::vector<Entry> carried;
  // The carrier plus one other file, or two others without it, make a commit; a single file does
  // not. Files in other folders are queued but not carried.
  bool carrierSaved = false;
  for (const Entry& e : collected_) {
    if (carrierFile.empty()) break;
    if (e.path == carrierFile) carrierSaved = true;
    else if (e.path.parent_path() == carrierFile.parent_path()) carried.push_back(e);
  }
  // One file lands atomically by itself.
  const bool commit = !carried.empty() && carried.size() + (carrierSaved ? 1 : 0) >= 2;
  if (commit) {
    // Still within the group: the carrier's save takes its last preferences along.
    ++groupDepth_;
    // Reaches save() through the preference store and is collected because the depth is above
    // zero. The carrier must therefore save through this queue, or the search below finds no entry
    // for it.
    carrier_->setString(kCarriedKey, CarriedText(carried));
    --groupDepth_;
  }
  std::vector<Entry> files = std::move(collected_);
  collected_.clear();
  if (commit) {
    auto it = std::find_if(files.begin(), files.end(), [&](const Entry& e) { return e.path == carrierFile; });
    it->carries = true;
    // Moves the carrier to the front and keeps the rest in order: a, b, prefs, c becomes prefs, a,
    // b, c.
    std::rotate(files.begin(), it, it + 1);
  }
  for (Entry& e : files) enqueue(std::move(e));
  flush();
  // Queued as a separate save behind the group's files. If the carrying save still waits,
  // enqueue() will not merge the two, so the key cannot vanish before the files land.
  if (commit) carrier_->deleteKey(kCarriedKey);
}

void SaveQueue::recover() {
  if (!carrier_ || !carrier_->hasKey(kCarriedKey)) return;
  const fs::path dir = carrier_->file().parent_path();
  const std::string carrierName = NameOf(carrier_->file());
  std::string why;
  const auto j = StoredJson::parse(carrier_->getString(kCarriedKey), &why);
  // One unfit name or value rejects the whole list before anything is written. The carrier's own
  // name is refused so that the replay cannot overwrite the preferences.
  bool fit = j && j->is_object();
  if (fit)
    for (const auto& [name, contents] : j->items())
      fit = fit && PlainName(name) && name != carrierName && (contents.is_string() || contents.is_null());
  if (!fit) {
    Log::warning(carrierName + " carries " + kCarriedKey + " that are not a list of files; dropped");
  } else {
    std::string names;
    for (const auto& [name, contents] : j->items()) {
      names += (names.empty() ? "" : ", ") + name;
      if (contents.is_null()) remove(dir / name);
      else write(dir / name, contents.get<std::string>());
    }
    Log::info(carrierName + " carried the files of a save the last run did not finish (" + names +
              "): written now");
  }
  // Comes after the writes: if one of them has to wait, this save waits behind it, the key stays
  // on disk and the next start replays the same contents.
  carrier_->deleteKey(kCarriedKey);
}

}  // namespace engine
