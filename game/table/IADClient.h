#pragma once
// What the table and the dialogs above it ask of the ad service (the services
// layer): the banner's height, interstitials at the occasions the strategy
// allows, and rewarded videos with what they pay for. Without one registered,
// nothing is loaded and nothing shows.
namespace Korvane::Quelt {

// What a rewarded video pays for.
enum class RewardType { Default = 0, HeadChange = 1, UnLockTheme = 2 };
// The occasion of an interstitial.
enum class FullADType { ChangeGame = 0, NextRound = 1, NewGame = 2 };

class IADClient {
 public:
  virtual ~IADClient() = default;
  virtual RewardType rewardType() const { return RewardType::Default; }
  virtual void SetRewardType(RewardType /*type*/) {}
  virtual FullADType fullADType() const { return FullADType::ChangeGame; }
  virtual void SetFullADType(FullADType /*type*/) {}
  // The ad service has initialised (its Instance is published).
  virtual bool HasInstance() const { return false; }
  virtual void TryShowBannerAd() {}
  virtual void SetBannerADVisibility(bool /*show*/) {}
  // The banner's height in canvas units; 0 without a banner.
  virtual float UIBannerAdHeight() const { return 0.f; }
  virtual void TryShowInterstitalAD() {}
  virtual bool RewardVideoReady() const { return false; }
  virtual void TryShowRewardVideo() {}
};

}  // namespace Korvane::Quelt
