/*
 * Sends each log entry to standard error and to a list of registered sinks, all settings being
 * held in one mutex-guarded state. A write copies the sinks and console settings under the lock,
 * then prints and calls the sinks with the lock released, so a sink may itself log, add or remove
 * sinks. Log::Capture is such a sink, registered by its constructor and removed by id in its
 * destructor.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {
struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
  bool console = true;
  LogLevel consoleMin = LogLevel::Info;
};
// Built on the first call, so logging also works from the constructors of other static objects.
LogState& state() {
  static LogState s;
  return s;
}
const char* levelName(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::write(LogLevel level, std::string_view text) {
  LogEntry entry{level, std::string(text)};
  std::vector<Sink> sinks;
  bool console;
  LogLevel consoleMin;
  {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    console = s.console;
    consoleMin = s.consoleMin;
  }
  // The threshold applies to the console alone: with a minimum of Warning (1), an Info entry (0)
  // is not printed but still reaches the sinks.
  if (console && static_cast<int>(level) >= static_cast<int>(consoleMin)) {
    std::fprintf(stderr, "[%s] %s\n", levelName(level), entry.text.c_str());
  }
  for (auto& sink : sinks) sink(entry);
}

int Log::addSink(Sink sink) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::removeSink(int id) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](auto& p) { return p.first == id; });
}

void Log::setConsole(bool on) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.console = on;
}

void Log::setConsoleMinLevel(LogLevel level) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.consoleMin = level;
}

Log::Capture::Capture() {
  // The sink holds this object's address, so a capture must stay where it was built.
  id_ = Log::addSink([this](const LogEntry& e) { entries_.push_back(e); });
}
Log::Capture::~Capture() { Log::removeSink(id_); }

// An empty fragment is found in every text and so counts all entries of the level.
int Log::Capture::count(LogLevel level, std::string_view fragment) const {
  int n = 0;
  for (auto& e : entries_)
    if (e.level == level && e.text.find(fragment) != std::string::npos) ++n;
  return n;
}

bool Log::Capture::contains(std::string_view fragment) const {
  for (auto& e : entries_)
    if (e.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
