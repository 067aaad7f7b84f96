// The real executable in a child process, for the kill suites: started on a
// data directory with its output in a log file, and its end read back.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kill_support {

inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Starts the game headless on the data directory; returns its pid. Its output
// goes to `logFile`. A non-empty `crashPoint` is handed over as QUELT_CRASH_POINT;
// an empty one leaves none set.
inline pid_t Spawn(const std::filesystem::path& data, const std::vector<std::string>& extra,
                   const std::filesystem::path& logFile, const std::string& crashPoint = "") {
  std::vector<std::string> args = {"quelt", "--headless", "--size", "108x192", "--data-dir", data.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  pid_t pid = ::fork();
  if (pid == 0) {
    int fd = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    if (crashPoint.empty()) ::unsetenv("QUELT_CRASH_POINT");
    else ::setenv("QUELT_CRASH_POINT", crashPoint.c_str(), 1);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(QUELT_EXECUTABLE, argv.data());
    ::_exit(127);
  }
  return pid;
}

// Exit code, or 128 + signal.
inline int StatusCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

// Waits for the child; its exit code, or 128 + signal.
inline int Reap(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return StatusCode(status);
}

}  // namespace kill_support
