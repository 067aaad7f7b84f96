#pragma once
// What the platform stand-ins show, on the main thread: the banner strip, the
// full-window panels of interstitials and rewarded videos, the consent forms,
// and the focus the game gets back once a panel's close has been reported.
namespace Korvane::Quelt {

enum class AdKind { Banner, Interstitial, Rewarded };

// The kind's name in the journal.
inline const char* AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return "banner";
    case AdKind::Interstitial: return "inter";
    case AdKind::Rewarded: break;
  }
  return "rewarded";
}

class IPlatformPresenter {
 public:
  virtual ~IPlatformPresenter() = default;
  // position: 1 top, 2 bottom.
  virtual void ShowBanner(bool shown, int position) = 0;
  virtual void OpenAdPanel(AdKind kind) = 0;
  virtual void RegainFocus() = 0;
  // The consent form, or the privacy-options form.
  virtual void OpenConsentForm(bool privacyOptions) = 0;
};

}  // namespace Korvane::Quelt
