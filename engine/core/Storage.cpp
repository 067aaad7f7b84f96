#include "engine/core/Storage.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string unreadable(const std::string& reason) { return "unreadable: " + reason; }

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string tooLarge(std::size_t limit) { return "larger than the " + std::to_string(limit) + " bytes allowed"; }

// A rename or a removal is durable only once the folder holding the name is
// flushed. Folders that cannot be flushed (some file systems refuse) are
// taken as they are; only an I/O error reports a failure.
bool flushFolder(const fs::path& file, std::string* why) {
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  const bool failed = ::fsync(fd) != 0 && errno == EIO;
  ::close(fd);
  if (failed && why) *why = std::string("cannot flush the folder: ") + std::strerror(EIO);
  return !failed;
}

}  // namespace

Storage::ReadResult Storage::read(const fs::path& path, std::size_t limit) {
  ReadResult r;
  auto fail = [&](const std::string& reason) {
    r.state = ReadResult::State::Unreadable;
    r.why = unreadable(reason);
    r.bytes.clear();
    return r;
  };
  // Look before opening: opening a pipe or a device may block or never end.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      r.why = "missing";
      return r;
    }
    return fail(std::strerror(errno));
  }
  if (!S_ISREG(st.st_mode)) return fail(kindOf(st.st_mode));
  if (static_cast<unsigned long long>(st.st_size) > limit) return fail(tooLarge(limit));

  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  // The path may have been swapped between the look and the open.
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    return fail(std::strerror(err));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(kindOf(st.st_mode));
  }
  r.bytes.reserve(static_cast<std::size_t>(st.st_size));
  char chunk[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      return fail(std::strerror(err));
    }
    if (n == 0) break;
    // A file that grows while read is held to the same limit.
    if (r.bytes.size() + static_cast<std::size_t>(n) > limit) {
      ::close(fd);
      return fail(tooLarge(limit));
    }
    r.bytes.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  r.state = ReadResult::State::Read;
  return r;
}

std::optional<std::string> Storage::readFile(const fs::path& path, std::size_t limit, std::string* why) {
  ReadResult r = read(path, limit);
  if (why) *why = r.why;
  if (!r.ok()) return std::nullopt;
  return std::move(r.bytes);
}

bool Storage::writeAtomic(const fs::path& path, const std::string& bytes, std::string* why) {
  Outcome out = replaceFile(path, bytes);
  if (!out.done && why) *why = out.why;
  return out.done;
}

Storage::Outcome Storage::replaceFile(const fs::path& path, const std::string& bytes,
                                      const std::function<void()>& beforeRename) {
  Outcome out;
  auto fail = [&](const std::string& reason, bool retry = true) {
    out.why = reason;
    out.worthRetrying = retry;
    return out;
  };
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);

  // A name no earlier write used, so a leftover (a crashed write, a directory
  // someone made there) can never block this one.
  static std::atomic<unsigned> counter{0};
  fs::path tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    tmp = path;
    tmp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) return fail(std::string("cannot create a temporary file: ") + std::strerror(errno));
  }
  if (fd < 0) return fail("no free temporary name");

  auto abandon = [&](const std::string& reason, bool retry = true) {
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    return fail(reason, retry);
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return abandon(std::string("cannot write: ") + std::strerror(n < 0 ? errno : EIO));
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return abandon(std::string("cannot flush: ") + std::strerror(errno));
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return abandon(std::string("cannot close: ") + std::strerror(errno));
  if (beforeRename) beforeRename();
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return abandon("a directory stands at the path", false);
    return abandon(std::string("cannot replace the file: ") + std::strerror(errno));
  }
  // The file is in place; a folder that cannot be flushed is tried again with the next write.
  if (!flushFolder(path, &out.why)) return fail(out.why);
  out.done = true;
  return out;
}

Storage::Outcome Storage::removeFile(const fs::path& path) {
  Outcome out;
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    const int err = errno;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      out.why = "a directory stands at the path";
      return out;
    }
    out.worthRetrying = true;
    out.why = std::string("cannot remove the file: ") + std::strerror(err);
    return out;
  }
  if (!flushFolder(path, &out.why)) {
    out.worthRetrying = true;
    return out;
  }
  out.done = true;
  return out;
}

std::optional<long> Storage::temporaryWriter(const std::string& name) {
  // <name>.tmp.<digits>.<digits>, with a name before it.
  const auto digitsBack = [&](std::size_t end, std::size_t& start) {
    start = end;
    while (start > 0 && end - start < 12 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
    return start < end && (start == 0 || name[start - 1] < '0' || name[start - 1] > '9');
  };
  std::size_t count = 0, process = 0;
  if (!digitsBack(name.size(), count) || count == 0 || name[count - 1] != '.') return std::nullopt;
  if (!digitsBack(count - 1, process)) return std::nullopt;
  static const std::string kTmp = ".tmp.";
  if (process <= kTmp.size() || name.compare(process - kTmp.size(), kTmp.size(), kTmp) != 0) return std::nullopt;
  return std::stol(name.substr(process, count - 1 - process));
}

int Storage::removeTemporaries(const fs::path& dir) {
  int removed = 0;
  std::error_code ec;
  // The data directory's files and those of its two levels of folders
  // (platform/outbox); a deeper tree is none of the game's making.
  constexpr int kDepth = 2;
  for (fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    if (it.depth() >= kDepth) it.disable_recursion_pending();
    std::error_code kind;
    if (it->is_symlink(kind) || !it->is_regular_file(kind)) continue;
    const auto writer = temporaryWriter(it->path().filename().string());
    // A writer still running (a test's engine, another program) finishes its own write.
    if (!writer || *writer == ::getpid() || ::kill(static_cast<pid_t>(*writer), 0) == 0 || errno == EPERM) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

std::optional<fs::path> Storage::keepAside(const fs::path& path, std::string* why) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (why) *why = "nothing stands at the path";
    return std::nullopt;
  }
  constexpr int kNames = 100;
  for (int i = 0; i < kNames; ++i) {
    fs::path candidate = path;
    candidate += i == 0 ? std::string(".bad") : ".bad." + std::to_string(i);
    if (::lstat(candidate.c_str(), &st) == 0) continue;
    if (errno != ENOENT) continue;
    if (::rename(path.c_str(), candidate.c_str()) != 0) {
      if (why) *why = std::strerror(errno);
      return std::nullopt;
    }
    return candidate;
  }
  if (why) *why = "every name up to .bad." + std::to_string(kNames - 1) + " is taken";
  return std::nullopt;
}

std::string Storage::keepAsideNote(const fs::path& path) {
  std::string why;
  if (auto kept = keepAside(path, &why)) return "kept as " + kept->filename().string();
  return "could not be kept aside (" + why + ")";
}

bool Storage::remove(const fs::path& path) {
  std::error_code ec;
  const bool removed = fs::remove(path, ec);
  if (removed) flushFolder(path, nullptr);
  return removed;
}

bool Storage::exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

fs::path Storage::defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "quelt";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "quelt";
  return fs::path(".quelt");
}

bool Storage::ensureDir(const fs::path& dir, std::string* why) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec)) {
      if (why) *why = ec ? ec.message() : "not a directory";
      return false;
    }
  }
  // What every save does there, tried once: a fresh file written, renamed into
  // place and removed. Permission bits alone do not tell (no search right, a
  // file system that takes no files, root).
  const fs::path probe = dir / ".quelt-write-check";
  if (!writeAtomic(probe, "", why)) return false;
  // Another start on the same directory may have removed it first.
  if (::unlink(probe.c_str()) != 0 && errno != ENOENT) {
    if (why) *why = std::string("cannot remove a file: ") + std::strerror(errno);
    return false;
  }
  return true;
}

Storage::DirLock::~DirLock() {
  if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

Storage::DirLock::DirLock(DirLock&& other) noexcept : fd_(other.fd_), held_(other.held_) {
  other.fd_ = -1;
  other.held_ = false;
}

Storage::DirLock& Storage::DirLock::operator=(DirLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    held_ = other.held_;
    other.fd_ = -1;
    other.held_ = false;
  }
  return *this;
}

Storage::DirLock Storage::lockDir(const fs::path& dir, std::string* why) {
  DirLock lock;
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    // Nothing to lock against; whatever the directory's trouble is, its own check reports it.
    if (why) *why = std::string("cannot be locked: ") + std::strerror(errno);
    lock.held_ = true;
    return lock;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    if (err == EWOULDBLOCK) {
      ::close(fd);
      if (why) *why = "in use";
      return lock;
    }
    ::close(fd);
    if (why) *why = std::string("cannot be locked: ") + std::strerror(err);
    lock.held_ = true;
    return lock;
  }
  lock.fd_ = fd;
  lock.held_ = true;
  return lock;
}

}  // namespace engine
