#pragma once
// Runs the game's main path with the given options, as the executable would;
// and what a whole run may log at error level.
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/Log.h"

inline int runQuelt(std::vector<std::string> args) {
  args.insert(args.begin(), "quelt");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return quelt::runGame(static_cast<int>(argv.size()), argv.data());
}

// Errors other than the status lines the game logs at error level on purpose
// (the strategy file at start, the banner's load).
inline int UnexpectedErrors(const engine::Log::Capture& log) {
  return log.count(engine::LogLevel::Error) - log.count(engine::LogLevel::Error, "Has AD strategyConfig") -
         log.count(engine::LogLevel::Error, "BannerSuccuss");
}
