#pragma once
// The avatars: which of the sixteen pictures each player shows, and how many
// rewarded videos have been watched for each picture. Avatars 0, 1, 4 and 8
// are free from the start; each other one unlocks with one video. The four
// players always show four different avatars: giving one to a player swaps it
// with whoever showed it. Player 3 keeps his entry, and takes part in swaps,
// also in the three-player modes where he has no seat.
//
// Both lists live in the preference store as decimal numbers joined by ",":
// "CurHeadItemIndexStr_Quelt" holds the four players' avatars by player id and
// "HeadIconInfoStr_Quelt" the sixteen watch counts by avatar. The start-up
// takes a stored list only when it is exactly four different avatars 0 to 15,
// or exactly sixteen counts of at least 0; anything else keeps the first-start
// values, with a warning. A choice is saved at once; a paid video too (and
// again when the app gets its focus back with an avatar video pending).
//
// A static class: the table reaches it through its avatar link
// (IHeadInfoManger), the start-up through IHeadInfoLoader.
#include <array>
#include <string>
#include <vector>

namespace Korvane::Quelt {

class HeadInfoManger {
 public:
  static constexpr int kHeadCount = 16;
  static constexpr int kPlayerCount = 4;
  // A first start: the human shows avatar 0, the computer players 4, 8 and 1,
  // and those four are the unlocked ones.
  static constexpr std::array<int, kPlayerCount> kFirstHeads{0, 4, 8, 1};
  static constexpr std::array<int, kHeadCount> kFirstWatchCounts{1, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};

  static inline const std::string HeadIconInfoKey = "HeadIconInfoStr_Quelt";
  static inline const std::string CurHeadItemIndexKey = "CurHeadItemIndexStr_Quelt";
  // Videos needed per avatar (one each).
  static const std::vector<int>& ShouldWatchAdCount();
  // Videos watched per avatar; the free ones start at 1.
  static inline std::vector<int> hasWatchAdCount{kFirstWatchCounts.begin(), kFirstWatchCounts.end()};
  // Avatars whose count is set to 1 whenever the counts are loaded.
  static inline std::vector<int> freeIndexList;
  // The avatar of each player, by player id (0 is the human).
  static inline std::array<int, kPlayerCount> PlayerHeadIndex = kFirstHeads;

  // The human's avatar.
  static int CurItemIndex() { return PlayerHeadIndex[0]; }
  // The avatar of a player id 0 to 3; engine::LookupError for any other.
  static int CurHeadItemIndex(int PlayerIndex);
  // Gives the avatar to the player, swapping with its holder, and saves the four.
  static void UpdateHeadItemIndex(int PlayerIndex, int value);
  static void SavePlayerHeadIndex();
  // One more video watched for the avatar (the index clamped to 0..15); not saved here.
  static void UpdateWatchAdCount(int index);
  static void SaveWatchCount();
  // Watched over needed; the avatar is unlocked from 1 on. 0 for an index that is not an avatar.
  static float GetHeadItemProgress(int itemIndex);
  // The stored lists, once at start-up.
  static void LoadHeadInfo();

  // The first-start values; every new Engine runs it.
  static void Reset();
  // Puts the avatars into the table's link and the start-up's.
  static void RegisterLinks();
};

}  // namespace Korvane::Quelt
