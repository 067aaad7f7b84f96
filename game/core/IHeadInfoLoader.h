#pragma once
// What the start-up sequence asks of the avatars (the profile layer): to read
// the stored avatar of each player and the videos watched per avatar. Without
// one registered the avatars keep their first-start values.
namespace Korvane::Quelt {

class IHeadInfoLoader {
 public:
  virtual ~IHeadInfoLoader() = default;
  virtual void LoadHeadInfo() {}
};

}  // namespace Korvane::Quelt
