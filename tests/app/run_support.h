#pragma once
// Runs the game's main path with the given options, as the executable would.
#include <string>
#include <vector>

#include "app/GameApp.h"

inline int runQuelt(std::vector<std::string> args) {
  args.insert(args.begin(), "quelt");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return quelt::runGame(static_cast<int>(argv.size()), argv.data());
}
