// quelt_arena: the computer levels against one another on duplicate deals.
//
//   quelt_arena [--deals N] [--seed S] [--mode normal|spades|part|gommeli|fixed|all]
//
// For each mode, N deals, each replayed in every seating of the three levels;
// prints per level the mean round points with a 95 % interval, the share of
// tricks won and the declarers' success, then the rounds played per second.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/arena/Arena.h"
#include "engine/core/Log.h"

namespace {

// Returns the exit status 2 so that main can report and leave in one statement; a round that fails
// while playing exits with 1 instead.
int Usage(const std::string& why) {
  std::cerr << "quelt_arena: " << why << "\n"
            << "usage: quelt_arena [--deals N] [--seed S] [--mode normal|spades|part|gommeli|fixed|all]\n";
  return 2;
}

// Replaces the list instead of adding to it, so a later --mode overrides an earlier one and the
// default. An unknown name matches no row, leaves the list empty and gives false.
bool ParseMode(const std::string& text, std::vector<arena::GameMode>& modes) {
  using arena::GameMode;
  const std::pair<const char*, GameMode> names[] = {{"normal", GameMode::Normal},
                                                    {"spades", GameMode::Spades},
                                                    {"part", GameMode::Part},
                                                    {"gommeli", GameMode::Gommeli},
                                                    {"fixed", GameMode::Fixed}};
  modes.clear();
  // With "all" every row matches, so the modes run in the order of the table.
  for (auto& [name, mode] : names)
    if (text == "all" || text == name) modes.push_back(mode);
  return !modes.empty();
}

}  // namespace

int main(int argc, char** argv) {
  int deals = 2000;
  unsigned long seed = 1;
  std::vector<arena::GameMode> modes;
  ParseMode("all", modes);
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option given last, without its value, fails every test below and is reported as unknown.
    const bool hasValue = i + 1 < argc;
    try {
      if (a == "--deals" && hasValue) {
        // std::stoi throws on text that is no number or is out of range; the catch below turns
        // that into a usage message. There a still names the option, though i has moved on to the
        // value.
        deals = std::stoi(argv[++i]);
        if (deals < 1) return Usage("--deals needs a positive number");
      } else if (a == "--seed" && hasValue) {
        seed = std::stoul(argv[++i]);
      } else if (a == "--mode" && hasValue) {
        if (!ParseMode(argv[++i], modes)) return Usage("unknown mode " + std::string(argv[i]));
      } else {
        return Usage("unknown option " + a);
      }
    } catch (const std::exception&) {
      return Usage("bad number for " + a);
    }
  }

  engine::Log::setConsoleMinLevel(engine::LogLevel::Warning);
  arena::Arena table(static_cast<uint32_t>(seed));
  long long allRounds = 0;
  double allSeconds = 0;
  try {
    for (arena::GameMode mode : modes) {
      // 6 seatings with three seats, 36 with four: 2000 deals of a four-seat mode make 72000
      // rounds.
      const auto seatings = arena::Arena::Seatings(mode);
      arena::Tally tally;
      const auto start = std::chrono::steady_clock::now();
      for (int deal = 0; deal < deals; ++deal) {
        // The replays of one deal go to the tally together, because its interval is taken over the
        // means per deal, not over single rounds.
        std::vector<arena::RoundResult> replays;
        for (const auto& seating : seatings) replays.push_back(table.PlayRound(mode, deal, seating));
        tally.AddDeal(replays);
      }
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      allRounds += tally.Rounds();
      allSeconds += seconds;
      std::cout << arena::ModeName(mode) << ": " << deals << " deals x " << seatings.size() << " seatings = "
                << tally.Rounds() << " rounds in " << seconds << " s ("
                << static_cast<long long>(tally.Rounds() / seconds) << " rounds/s)\n";
      tally.Print(std::cout);
      std::cout << "\n";
    }
  } catch (const std::exception& e) {
    // A throw from a round ends the whole run: modes already printed stand, the current one prints
    // no table.
    std::cerr << "quelt_arena: " << e.what() << "\n";
    return 1;
  }
  // The seconds cover only the playing loops, not the setup or the printing.
  std::cout << "all modes: " << allRounds << " rounds in " << allSeconds << " s ("
            << static_cast<long long>(allRounds / allSeconds) << " rounds/s)\n";
  return 0;
}
