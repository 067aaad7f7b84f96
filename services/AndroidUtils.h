#pragma once
// The two phone calls of the support e-mail: the screenshot, written as JPEG
// into the app's external files directory (the private one when there is
// none), and the e-mail intent with the screenshot attached through the file
// provider. Either throws std::runtime_error saying what went wrong; the
// rating dialog's routine catches it and lets the dialog close as usual.
#include <string>
#include <vector>

class AndroidUtils {
 public:
  static constexpr const char* ACTION_SEND = "android.intent.action.SEND";
  static constexpr int FLAG_GRANT_READ_URI_PERMISSION = 0x00000001;

  // Reads the frame just drawn (call it at the end of a frame) and writes it
  // under saveName; the full path. An older file of the name is overwritten.
  static std::string ScreenCapture(const std::string& saveName);
  // Builds and starts the e-mail intent; the attachment's address comes from
  // the file provider of the authority "<package>.fileprovider".
  static void ShareImageByEmail(const std::string& path, const std::vector<std::string>& to, const std::string& title,
                                const std::string& text);
};
