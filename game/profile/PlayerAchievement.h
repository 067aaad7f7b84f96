#pragma once
// The player's statistics, one record per mode, each kept in its own XML file
// in the private data directory: NormalData.xml, SpadeData.xml, PartData.xml,
// GommeliData.xml and FixedData.xml. Only the human's side is counted, always
// in the record of the running match's mode, and nothing during the guided
// game. The start-up reads all five (writing any that is missing); from then
// on memory is the reference and the score sheet rewrites the running mode's
// file each time it opens.
//
// A file is the declaration and a root element with one child per field, read
// by position (the element names are only written): LastFiveGames, GamePlay,
// GameWon, RoundPlay, RoundWon, BidNum (Normal, Part, Gommeli only),
// HighestRoundScore, AverageRoundScore, CurrentWinningStreak,
// LongestWinningStreak, GetAllTricks. Numbers are written culture-free; a
// comma is accepted as the decimal point when reading. A value that cannot be
// read, or lies outside what play can reach (a negative count, a score beyond
// a million either way, results other than up to five W or L), keeps what
// memory holds. Any such damage, and a file that cannot be read or parsed at
// all, is logged once: the file is kept aside at a free "<file>.bad…" name and
// written again from memory. Counts stop at the bound the reader takes.
#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

#include "framework/tool/Singleton.h"
#include "game/core/IPlayerAchievement.h"

namespace Korvane::Quelt {

class PlayerAchievement : public KorvaneFrame::Tool::Singleton<PlayerAchievement>, public IPlayerAchievement {
 public:
  // The records by GameMode value.
  std::array<AchievementBlock, 5> blocks;

  AchievementBlock* Block(GameMode mode) override;

  // The five files in mode order.
  void LoadData() override;
  void NormalRead() { Read(GameMode::Normal); }
  void SpadeRead() { Read(GameMode::Spades); }
  void PartRead() { Read(GameMode::Part); }
  void GommeliRead() { Read(GameMode::Gommeli); }
  void FixedRead() { Read(GameMode::Fixed); }
  void NormalSave() { Save(GameMode::Normal); }
  void SpadeSave() { Save(GameMode::Spades); }
  void PartSave() { Save(GameMode::Part); }
  void GommeliSave() { Save(GameMode::Gommeli); }
  void FixedSave() { Save(GameMode::Fixed); }
  // The file of the running match's mode.
  void SaveAchievement() override;

  // On the running match's mode.
  void UpdateShurouts() override;
  void UpdateGameEndData() override;
  void UpdateWinStreak(bool isWin);

  int GetAllRoundCount() const override;
  int GetAllRoundWon() const override;
  int GetAllGameCount() const override;

  // Reads one mode's file into its record; writes the record instead when the file is missing.
  void Read(GameMode mode);
  void Save(GameMode mode);
  // A mode's document as it is written.
  std::string ToXml(GameMode mode) const;
  static std::filesystem::path FilePath(GameMode mode);
  // A file holds some 600 bytes.
  static constexpr std::size_t kFileLimit = 32 * 1024;

 private:
  friend class KorvaneFrame::Tool::Singleton<PlayerAchievement>;
  PlayerAchievement() = default;
  AchievementBlock& Running();
};

}  // namespace Korvane::Quelt
