/*
 * Stands in for the phone's file provider, mail app, device information and store page, using
 * local files and a browser callback. UriForFile and FileForUri are opposites built on the same
 * list of roots, and both check with Below that the file lies inside its root. StartActivity
 * journals what Compose did with an e-mail intent: Compose turns the attachment's address back
 * into a file, reads it, has MailComposer build the message and writes that to the outbox. Without
 * a data directory there are no roots and no outbox, so both addresses and mail are refused.
 */
#include "services/platform/LocalPhoneBridge.h"

#include <sys/utsname.h>

#include <cstdio>

#include "engine/core/Storage.h"
#include "engine/locale/DateTime.h"
#include "services/platform/MailComposer.h"

namespace Korvane::Quelt {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSend = "android.intent.action.SEND";
constexpr const char* kMessageType = "message/rfc822";
constexpr const char* kScheme = "content://";

// The slash is let through as well, so that the encoded path keeps its directories.
bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '/';
}

// Works byte by byte, so a UTF-8 letter becomes several escapes: "a b/ü.png" gives
// "a%20b/%C3%BC.png". The unsigned type keeps bytes from 0x80 up from turning negative in the hex
// output.
std::string PercentEncode(const std::string& path) {
  std::string out;
  for (unsigned char c : path) {
    if (Unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

// Nothing for a malformed escape or an encoded NUL.
std::optional<std::string> PercentDecode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Two characters must follow the sign: in "a%4" it stands at 1, and 1 + 2 reaches the size 3,
    // so the text is refused.
    if (i + 2 >= text.size()) return std::nullopt;
    unsigned value = 0;
    if (std::sscanf(text.substr(i + 1, 2).c_str(), "%2x", &value) != 1 || value == 0) return std::nullopt;
    out += static_cast<char>(value);
    // Passes the two digits; the loop's own step passes the percent sign.
    i += 2;
  }
  return out;
}

// The file's path below the root, links resolved; nothing when it lies elsewhere.
std::optional<fs::path> Below(const fs::path& root, const fs::path& file) {
  std::error_code ec;
  const fs::path r = fs::weakly_canonical(root, ec);
  if (ec || r.empty()) return std::nullopt;
  // Both paths are resolved before they are compared, so a link counts by its target. The weak
  // form also accepts a file that does not exist yet.
  const fs::path f = fs::weakly_canonical(file, ec);
  if (ec) return std::nullopt;
  const fs::path relative = f.lexically_relative(r);
  // A relative path of "." is the root itself, which is no file below it. Only a whole first
  // component ".." leads out; a file named "..notes" is accepted.
  if (relative.empty() || relative == "." || *relative.begin() == "..") return std::nullopt;
  return relative;
}

std::string MediaType(const fs::path& file) {
  const std::string ext = file.extension().string();
  if (ext == ".jpg" || ext == ".jpeg" || ext == ".JPG") return "image/jpeg";
  if (ext == ".png") return "image/png";
  return "application/octet-stream";
}

// One line of text from the system, without control characters.
std::string Clean(std::string text) {
  std::erase_if(text, [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

LocalPhoneBridge::LocalPhoneBridge(const PlatformConfig& config, const PlatformAccount& account,
                                   std::shared_ptr<PlatformJournal> journal, fs::path dataDir, Clock clock,
                                   Browser browser)
    : externalFiles_(config.externalFiles),
      mailComposer_(config.mailComposer),
      openStore_(config.openStore),
      package_(account.appPackage),
      journal_(std::move(journal)),
      dataDir_(std::move(dataDir)),
      clock_(std::move(clock)),
      browser_(std::move(browser)) {}

// The path is empty when the knob is off, there is no data directory or the directory cannot be
// made; the journal then shows null.
fs::path LocalPhoneBridge::ExternalFilesDir() {
  fs::path dir;
  if (externalFiles_ && !dataDir_.empty() && engine::Storage::ensureDir(dataDir_ / "platform" / "external"))
    dir = dataDir_ / "platform" / "external";
  journal_->Record("phone", "externalFilesDir", PlatformJournal::Json::object(),
                   dir.empty() ? PlatformJournal::Json() : PlatformJournal::Json(dir.string()));
  return dir;
}

fs::path LocalPhoneBridge::OutboxDir() const { return dataDir_.empty() ? fs::path() : dataDir_ / "platform" / "outbox"; }

// The order matters because the external directory lies inside the data directory:
// <data>/platform/external/a.png must become external_files/a.png, but with "files" first it would
// become files/platform/external/a.png.
std::vector<LocalPhoneBridge::Root> LocalPhoneBridge::Roots() {
  std::vector<Root> roots;
  if (externalFiles_ && !dataDir_.empty()) roots.push_back({"external_files", dataDir_ / "platform" / "external"});
  if (!dataDir_.empty()) roots.push_back({"files", dataDir_});
  return roots;
}

// The first root that holds the file gives the address. A failure returns an empty string and sets
// *why if given; a success leaves *why untouched.
std::string LocalPhoneBridge::UriForFile(const std::string& authority, const fs::path& file, std::string* why) {
  std::string uri, reason;
  if (package_.empty() || authority != package_ + ".fileprovider") {
    reason = "no file provider has that authority";
  } else {
    for (const Root& root : Roots())
      if (auto below = Below(root.dir, file)) {
        uri = kScheme + authority + "/" + root.name + "/" + PercentEncode(below->generic_string());
        break;
      }
    if (uri.empty()) reason = "the file lies outside the provider's roots";
  }
  journal_->Record("phone", "uriForFile", {{"file", file.filename().string()}},
                   uri.empty() ? PlatformJournal::Json{{"error", reason}} : PlatformJournal::Json(uri));
  if (uri.empty() && why) *why = reason;
  return uri;
}

fs::path LocalPhoneBridge::FileForUri(const std::string& uri) {
  const std::string prefix = kScheme + package_ + ".fileprovider/";
  if (package_.empty() || uri.rfind(prefix, 0) != 0) return {};
  const std::string rest = uri.substr(prefix.size());
  const size_t slash = rest.find('/');
  if (slash == std::string::npos) return {};
  // The root's name is split off before decoding, so an encoded slash cannot move that boundary.
  const auto relative = PercentDecode(rest.substr(slash + 1));
  if (!relative) return {};
  for (const Root& root : Roots())
    if (rest.compare(0, slash, root.name) == 0 && slash == std::string(root.name).size()) {
      const fs::path file = root.dir / *relative;
      // The check comes after decoding and joining, since either can lead out of the root:
      // "%2E%2E/x" decodes to "../x", and a path that starts with a slash replaces root.dir
      // altogether.
      return Below(root.dir, file) ? file : fs::path();
    }
  return {};
}

bool LocalPhoneBridge::StartActivity(const Intent& intent, std::string* why) {
  PlatformJournal::Json to = PlatformJournal::Json::array();
  for (const auto& address : intent.email) to.push_back(PlatformAccount::Shorten(address));
  PlatformJournal::Json arguments = {{"action", intent.action}, {"type", intent.type},      {"flags", intent.flags},
                                     {"to", to},                {"subject", intent.subject}, {"stream", intent.stream}};
  // Compose uses this one string for both outcomes, the outbox file's name or the cause of
  // failure, and the result decides under which key it is journaled. The caller's *why is set only
  // on failure.
  std::string reason;
  const bool taken = Compose(intent, &reason);
  journal_->Record("phone", "startActivity", std::move(arguments),
                   taken ? PlatformJournal::Json{{"outbox", reason}} : PlatformJournal::Json{{"error", reason}});
  if (!taken && why) *why = reason;
  return taken;
}

// On success *note names the file written.
bool LocalPhoneBridge::Compose(const Intent& intent, std::string* note) {
  // Unlike the public calls' why, note must not be null: it is written without a check.
  if (!mailComposer_ || intent.action != kSend || intent.type != kMessageType || OutboxDir().empty()) {
    *note = "no app takes the intent";
    return false;
  }
  std::optional<MailComposer::Attachment> attachment;
  // An intent without a stream is mailed without an attachment, but a stream that cannot be
  // resolved or read fails the whole message.
  if (!intent.stream.empty()) {
    const fs::path file = FileForUri(intent.stream);
    if (file.empty()) {
      *note = "the attachment's address is not one of the file provider's";
      return false;
    }
    // The limit is 16 << 20, or 16777216 bytes.
    auto read = engine::Storage::read(file, kAttachmentLimit);
    if (!read.ok()) {
      *note = "the attachment cannot be read (" + read.why + ")";
      return false;
    }
    attachment = MailComposer::Attachment{file.filename().string(), MediaType(file), std::move(read.bytes)};
  }
  auto message = MailComposer::Compose(intent.email, intent.subject, intent.text, attachment, note);
  if (!message) return false;
  // The time comes from the clock given to the constructor, so a caller with a fixed clock gets a
  // predictable name.
  const std::string name = MailComposer::FileName(engine::DateTime::fromTimePoint(clock_()));
  if (!engine::Storage::ensureDir(OutboxDir(), note) || !engine::Storage::writeAtomic(OutboxDir() / name, *message, note))
    return false;
  *note = name;
  return true;
}

IPhoneBridge::Device LocalPhoneBridge::DeviceInfo() {
  Device device;
  utsname system{};
  if (uname(&system) == 0) {
    device.operatingSystem = Clean(std::string(system.sysname) + " " + system.release);
    device.model = Clean(system.machine);
  }
  constexpr size_t kShortFile = 256;
  // The machine type from uname, such as x86_64, is only the fallback: a product name that can be
  // read and is not blank replaces it.
  if (auto product = engine::Storage::readFile("/sys/devices/virtual/dmi/id/product_name", kShortFile))
    if (std::string name = Clean(*product); !name.empty()) device.model = name;
  return device;
}

void LocalPhoneBridge::OpenStorePage(const std::string& url) {
  // The browser is called only when the knob is on and a browser was given. Its own refusal is
  // journaled apart from the case where it was never asked.
  const bool open = openStore_ && browser_;
  const bool opened = open && browser_(url);
  journal_->Record("phone", "openStorePage", {{"url", PlatformAccount::Shorten(url)}},
                   open ? (opened ? "opened" : "refused") : "not opened (switched off)");
}

}  // namespace Korvane::Quelt
