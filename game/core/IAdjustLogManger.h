#pragma once
// The win counter behind the attribution milestones (the services layer).
namespace Korvane::Quelt {

class IAdjustLogManger {
 public:
  virtual ~IAdjustLogManger() = default;
  // Once in the start-up sequence: the stored count, or 0 stored.
  virtual void InitCount() {}
  // Every completed round outside the guided game: counts a won round and
  // sends the milestone it reaches.
  virtual void LogWinCount() {}
};

}  // namespace Korvane::Quelt
