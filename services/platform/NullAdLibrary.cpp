/*
 * Answers each question about ads with a fixed no and writes the calls to the journal under the
 * service "ads". The library owns one banner and one interstitial, and both write through its
 * Record, so their entries and its own fall into one sequence. Listeners given to the load calls
 * are ignored, so no callback follows a load. Only the mediation listener is called, before its
 * setter returns.
 */
#include "services/platform/NullAdLibrary.h"

namespace Korvane::Quelt {

class NullAdLibrary::Banner : public BannerView {
 public:
  explicit Banner(NullAdLibrary& library) : library_(library) {}
  void setPosition(int) override { library_.Record("banner.setPosition"); }
  void load(BannerListener*) override { library_.Record("banner.load"); }
  void setVisibility(bool) override { library_.Record("banner.setVisibility"); }
  void destroy() override { library_.Record("banner.destroy"); }

 private:
  NullAdLibrary& library_;
};

class NullAdLibrary::Interstitial : public InterstitialAd {
 public:
  explicit Interstitial(NullAdLibrary& library) : library_(library) {}
  void load(InterstitialListener*) override { library_.Record("inter.load"); }
  bool isLoaded() override {
    library_.Record("inter.isLoaded", false);
    return false;
  }

 private:
  NullAdLibrary& library_;
};

// The two ad objects only store the reference to the half-built library; they first use it when
// called, by which time journal_ is set.
NullAdLibrary::NullAdLibrary(std::shared_ptr<PlatformJournal> journal)
    : journal_(std::move(journal)),
      banner_(std::make_unique<Banner>(*this)),
      interstitial_(std::make_unique<Interstitial>(*this)) {}

// Defined here because the unique_ptr members need the full Banner and Interstitial types to
// delete them.
NullAdLibrary::~NullAdLibrary() = default;

// The arguments are left out as an empty object, and a null result marks a call that answers
// nothing. journal_ must not be null.
void NullAdLibrary::Record(const std::string& operation, PlatformJournal::Json result) {
  journal_->Record("ads", operation, PlatformJournal::Json::object(), std::move(result));
}

void NullAdLibrary::initialize(const std::string&, const std::string&) { Record("initialize"); }
void NullAdLibrary::setOnConfigCenterUpdateListener(ConfigCenterListener*) { Record("setOnConfigCenterUpdateListener"); }
bool NullAdLibrary::checkConfigUD() {
  Record("checkConfigUD", false);
  return false;
}
void NullAdLibrary::addTestDevices(const std::string&) { Record("addTestDevices"); }
void NullAdLibrary::setAttributionReporting(bool) { Record("setAttributionReporting"); }
void NullAdLibrary::setPreferedBannerSize(int) { Record("setPreferedBannerSize"); }
void NullAdLibrary::setAnalyticsReporter() { Record("setAnalyticsReporter"); }
void NullAdLibrary::setMediationInitializeListener(MediationListener* listener) {
  // The entry comes first, so anything the listener journals follows it.
  Record("setMediationInitializeListener");
  if (listener) listener->onMediationInitialized();
}
void NullAdLibrary::onCreate() { Record("onCreate"); }
void NullAdLibrary::onStart() { Record("onStart"); }
void NullAdLibrary::onResume() { Record("onResume"); }
void NullAdLibrary::onPause() { Record("onPause"); }
void NullAdLibrary::onStop() { Record("onStop"); }
void NullAdLibrary::onDestroy() { Record("onDestroy"); }
IAdLibrary::InterstitialAd* NullAdLibrary::getInterstitialAd(const std::string&) {
  Record("getInterstitialAd");
  return interstitial_.get();
}
// The same object comes back whatever the name. The library keeps ownership, and destroy() only
// adds an entry, so the pointer lasts as long as the library.
IAdLibrary::BannerView* NullAdLibrary::newBannerView(const std::string&, int) {
  Record("newBannerView");
  return banner_.get();
}
bool NullAdLibrary::showInterAd(const std::string&, int) {
  Record("showInterAd", false);
  return false;
}
void NullAdLibrary::loadRewardAd(RewardListener*) { Record("loadRewardAd"); }
bool NullAdLibrary::isRewardAdLoaded() {
  Record("isRewardAdLoaded", false);
  return false;
}
bool NullAdLibrary::showReward() {
  Record("showReward", false);
  return false;
}
// Leaves no entry; the work has finished when this returns.
void NullAdLibrary::runOnUiThread(std::function<void()> work) { work(); }

}  // namespace Korvane::Quelt
