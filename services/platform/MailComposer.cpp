/*
 * Builds the support e-mail as one string and names its file. Compose first refuses values that
 * would break a header, then writes the headers, the text part, the optional attachment part and
 * the closing boundary in that order. All functions are static and keep no state, so calls do not
 * affect each other.
 */
#include "services/platform/MailComposer.h"

#include <cstdio>

namespace Korvane::Quelt {
namespace {

constexpr const char* kCrlf = "\r\n";

// A lone CR or LF counts as well as the pair.
bool HasLineBreak(std::string_view v) { return v.find_first_of("\r\n") != std::string_view::npos; }

bool Ascii(std::string_view v) {
  for (unsigned char c : v)
    if (c >= 0x80) return false;
  return true;
}

// A header value outside ASCII as one encoded word.
std::string HeaderText(const std::string& v) {
  return Ascii(v) ? v : "=?UTF-8?B?" + MailComposer::Base64(v) + "?=";
}

// Every line end of the text as CRLF.
std::string CrlfLines(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      out += kCrlf;
      // Takes the LF of a CRLF pair along with its CR, so the pair gives one line end and not two.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += kCrlf;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string MailComposer::Base64(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  // Three bytes make 24 bits, written as four groups of six. The test adds to i instead of
  // subtracting from the size, which would wrap around for inputs under two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += kAlphabet[v >> 6 & 63];
    out += kAlphabet[v & 63];
  }
  // One or two bytes left over are padded to four characters: "M" gives "TQ==" and "Ma" gives
  // "TWE=".
  if (const size_t rest = bytes.size() - i) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += rest == 2 ? kAlphabet[v >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::string> MailComposer::Compose(const std::vector<std::string>& to, const std::string& subject,
                                                 const std::string& text, const std::optional<Attachment>& attachment,
                                                 std::string* why) {
  auto fail = [why](const char* reason) -> std::optional<std::string> {
    if (why) *why = reason;
    return std::nullopt;
  };
  std::string recipients;
  for (const auto& address : to) {
    if (HasLineBreak(address)) return fail("a recipient holds a line break");
    recipients += (recipients.empty() ? "" : ", ") + address;
  }
  if (HasLineBreak(subject)) return fail("the subject holds a line break");
  // Name and type go into the headers as they are, and the name stands in quotes, so a quote
  // inside it would end it early.
  if (attachment && (HasLineBreak(attachment->name) || HasLineBreak(attachment->type) ||
                     attachment->name.find('"') != std::string::npos))
    return fail("the attachment's name or type is not fit for a header");

  std::string m;
  m += "To: " + recipients + kCrlf;
  m += "Subject: " + HeaderText(subject) + kCrlf;
  m += std::string("MIME-Version: 1.0") + kCrlf;
  m += std::string("Content-Type: multipart/mixed; boundary=\"") + kBoundary + "\"" + kCrlf;
  // The empty line ends the message headers; each part's own headers end the same way.
  m += kCrlf;
  m += std::string("--") + kBoundary + kCrlf;
  m += std::string("Content-Type: text/plain; charset=UTF-8") + kCrlf;
  m += std::string("Content-Transfer-Encoding: 8bit") + kCrlf;
  m += kCrlf;
  m += CrlfLines(text);
  m += kCrlf;
  if (attachment) {
    m += std::string("--") + kBoundary + kCrlf;
    m += "Content-Type: " + attachment->type + "; name=\"" + attachment->name + "\"" + kCrlf;
    m += "Content-Disposition: attachment; filename=\"" + attachment->name + "\"" + kCrlf;
    m += std::string("Content-Transfer-Encoding: base64") + kCrlf;
    m += kCrlf;
    const std::string encoded = Base64(attachment->bytes);
    constexpr size_t kLine = 76;
    // MIME allows at most 76 characters to a base64 line: 100 characters become lines of 76 and
    // 24.
    for (size_t i = 0; i < encoded.size(); i += kLine) m += encoded.substr(i, kLine) + kCrlf;
  }
  // The two dashes after the boundary mark the end of the last part.
  m += std::string("--") + kBoundary + "--" + kCrlf;
  return m;
}

// Zero padding makes the names sort by time: hour 9 is written 09 and comes before 10.
std::string MailComposer::FileName(const engine::DateTime& d) {
  char name[40];
  std::snprintf(name, sizeof name, "support-%04d%02d%02d-%02d%02d%02d.eml", d.year, d.month, d.day, d.hour, d.minute,
                d.second);
  return name;
}

}  // namespace Korvane::Quelt
