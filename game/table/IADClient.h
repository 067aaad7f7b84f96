#pragma once
// What the table screen reads of the ad client: what the last rewarded video
// paid for.
namespace Korvane::Quelt {

enum class RewardType { Default = 0, HeadChange = 1, UnLockTheme = 2 };

class IADClient {
 public:
  virtual ~IADClient() = default;
  virtual RewardType rewardType() const { return RewardType::Default; }
};

}  // namespace Korvane::Quelt
