#pragma once
// What the table screen asks of the avatars (the profile layer).
namespace Korvane::Quelt {

class IHeadInfoManger {
 public:
  virtual ~IHeadInfoManger() = default;
  // The avatar index of a player (by player id); the human's is CurItemIndex.
  virtual int PlayerHeadIndex(int /*playerID*/) const { return 0; }
  virtual int CurItemIndex() const { return PlayerHeadIndex(0); }
  // Writes the watched-video count of every avatar.
  virtual void SaveWatchCount() {}
};

}  // namespace Korvane::Quelt
