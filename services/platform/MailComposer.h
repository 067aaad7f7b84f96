#pragma once
// The desktop's e-mail composer: turns the support e-mail into a MIME message
// (multipart/mixed: the text, then the attachment in base64), CRLF line ends,
// as a mail program opens it from an .eml file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/locale/DateTime.h"

namespace Korvane::Quelt {

class MailComposer {
 public:
  struct Attachment {
    std::string name;
    std::string type;
    std::string bytes;
  };

  // Nothing (with *why) when a recipient or the subject holds a line break,
  // which would start a header of its own.
  static std::optional<std::string> Compose(const std::vector<std::string>& to, const std::string& subject,
                                            const std::string& text, const std::optional<Attachment>& attachment,
                                            std::string* why = nullptr);
  // "support-YYYYMMDD-HHMMSS.eml".
  static std::string FileName(const engine::DateTime& date);
  static std::string Base64(std::string_view bytes);

  static constexpr const char* kBoundary = "=_quelt_support_part";
};

}  // namespace Korvane::Quelt
