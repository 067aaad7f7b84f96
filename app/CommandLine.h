#pragma once
// The command line of quelt.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quelt {

struct Options {
  bool help = false;
  bool headless = false;
  bool autoplay = false;  // the computer rule answers the human's decisions
  long long frames = -1;  // -1: run until quit
  std::string screenshot;
  std::string dataDir;
  std::optional<uint32_t> seed;
  int width = 540;
  int height = 960;
  std::string lang;  // "", "en" or "tr"
  int cycleStyles = 0;  // style changes for the measuring script, once the table is up
  std::string record;   // the game record's file; none when empty
  int rounds = 0;       // stop after this many completed rounds; 0: no limit
};

// Parses argv; on a bad option returns nothing and puts a one-line reason in *error.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string* error);
std::string usage();

}  // namespace quelt
