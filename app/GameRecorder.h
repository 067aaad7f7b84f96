#pragma once
// --record FILE: what happened in each round, one JSON object a line, written
// as the game tells it (see IGameRecorder): the deal, every bid, the
// contract, the exchanges, every card played, each trick's winner, the
// round's points and the match's totals. It only reads the game's state, so a
// recorded game plays exactly as an unrecorded one. Lines are flushed at each
// round's end. Without a file it still counts the completed rounds (--rounds).
#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/IGameRecorder.h"

namespace quelt {

class GameRecorder : public Korvane::Quelt::IGameRecorder {
 public:
  GameRecorder() = default;
  ~GameRecorder() override;
  GameRecorder(const GameRecorder&) = delete;
  GameRecorder& operator=(const GameRecorder&) = delete;

  // Opens the record for appending; false with the reason when it cannot be
  // written (it is no regular file, or cannot be opened or made).
  bool Open(const std::filesystem::path& file, std::string* why);
  // Rounds scored since the start.
  int RoundsCompleted() const { return rounds_; }
  // A write has failed (a full disk): nothing more is written and the run ends.
  bool Failed() const { return !why_.empty(); }
  // Closes the file; false with why the record could not be written whole.
  bool Close(std::string* why);

  void Deal() override;
  void Bid(const Korvane::Quelt::PlayerInfo& player) override;
  void Contract() override;
  void Kitty(const Korvane::Quelt::PlayerInfo& declarer, const std::vector<Korvane::Quelt::CardInstance*>& buried,
             const std::array<Korvane::Quelt::CardInstance*, 4>& taken) override;
  void Exchange(const Korvane::Quelt::PlayerInfo& giver, const Korvane::Quelt::PlayerInfo& receiver,
                const Korvane::Quelt::CardInstance& given, const Korvane::Quelt::CardInstance& received) override;
  void Play(const Korvane::Quelt::PlayerInfo& player, const Korvane::Quelt::CardInstance& card) override;
  void Trick(const std::vector<Korvane::Quelt::CardInstance*>& cards,
             const Korvane::Quelt::PlayerInfo& winner) override;
  void Round() override;
  void Match() override;
  // The hands as the snapshot restored them (and the cards already on the table).
  void Resume() override;

 private:
  void Write(const nlohmann::ordered_json& event, bool flush = false);

  std::FILE* out_ = nullptr;
  std::string path_;
  std::string why_;  // why a write failed; empty while every write went through
  int rounds_ = 0;
};

}  // namespace quelt
