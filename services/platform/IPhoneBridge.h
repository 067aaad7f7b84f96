#pragma once
// What the game asks of the phone beyond ads and analytics: the app's files
// directories, its package identifier, the file provider's content address of
// a file it shares, starting an activity for an intent (the support e-mail),
// the device's description and opening the app's store page in the browser.
#include <filesystem>
#include <string>
#include <vector>

namespace Korvane::Quelt {

class IPhoneBridge {
 public:
  // An intent as the e-mail composer reads it.
  struct Intent {
    std::string action;
    std::string type;
    int flags = 0;
    std::vector<std::string> email;  // recipients
    std::string title;
    std::string subject;
    std::string text;
    std::string stream;  // the content address of the attachment, or empty
  };
  struct Device {
    std::string operatingSystem;
    std::string model;
  };

  virtual ~IPhoneBridge() = default;
  // The current activity's external files directory; empty when it is not available.
  virtual std::filesystem::path ExternalFilesDir() = 0;
  // The app's private files directory.
  virtual std::filesystem::path FilesDir() = 0;
  virtual std::string PackageName() = 0;
  // The content address of a file under one of the provider's roots; empty (with *why)
  // for any other file.
  virtual std::string UriForFile(const std::string& authority, const std::filesystem::path& file,
                                 std::string* why = nullptr) = 0;
  // False (with *why) when no activity takes the intent.
  virtual bool StartActivity(const Intent& intent, std::string* why = nullptr) = 0;
  virtual Device DeviceInfo() = 0;
  virtual void OpenStorePage(const std::string& url) = 0;
};

}  // namespace Korvane::Quelt
