#pragma once
// The engine log: three levels, UTF-8 text passed through verbatim, any number of
// sinks. Tests attach a Log::Capture to read what was written.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void info(std::string_view text);
  static void warning(std::string_view text);
  static void error(std::string_view text);
  static void write(LogLevel level, std::string_view text);

  // Sinks are kept in a list; the id removes one again.
  static int addSink(Sink sink);
  static void removeSink(int id);
  // Whether the default sink (standard error) writes; tests switch it off.
  static void setConsole(bool on);
  static void setConsoleMinLevel(LogLevel level);

  // Collects every entry written while it lives.
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<LogEntry>& entries() const { return entries_; }
    // Number of entries of the level whose text contains the fragment.
    int count(LogLevel level, std::string_view fragment = {}) const;
    bool contains(std::string_view fragment) const;
    void clear() { entries_.clear(); }

   private:
    int id_;
    std::vector<LogEntry> entries_;
  };
};

}  // namespace engine
