/*
 * Turns the argument list into an Options value or a one-line reason for refusing it. The parser
 * walks the arguments once from left to right; an option with a value also consumes the argument
 * after it. Numbers go through parseNumber, which accepts a text only as a whole, and ranges are
 * checked on the spot, so a returned Options needs no second check. When an option is repeated,
 * the last one wins.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace quelt {
namespace {
// Succeeds only if the number uses up the whole text: "12" passes, while "12x", "", " 12" and
// "+12" fail. A value too large for T fails as well, and so does a minus sign when T is unsigned.
template <class T>
bool parseNumber(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::string usage() {
  return "usage: quelt [options]\n"
         "  --help              show this help\n"
         "  --headless          no window: offscreen target, dummy audio\n"
         "  --autoplay          the computer rule of the human's seat answers his decisions\n"
         "  --frames N          stop after N frames\n"
         "  --screenshot FILE   write a PNG of the last frame\n"
         "  --data-dir DIR      private data directory (default $XDG_DATA_HOME/quelt or ~/.local/share/quelt)\n"
         "  --seed N            seed of the random numbers\n"
         "  --size WxH          window or headless target size (default 540x960)\n"
         "  --lang en|tr        language of the device (default: from LC_ALL, LC_MESSAGES or LANG)\n"
         "  --cycle-styles N    once the table is up, change card face, back and table theme N times\n"
         "                      (for scripts/measure)\n"
         "  --record FILE       append a record of every round to FILE, one JSON object a line\n"
         "  --rounds N          stop after N completed rounds (with --autoplay; N of 1 or more)\n";
}

std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string* error) {
  Options o;
  auto fail = [&](const std::string& why) -> std::optional<Options> {
    if (error) *error = why;
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like, so "--record --headless" records to a file
    // named "--headless". Moving i on keeps the loop from reading the value as an option.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    // Parsing goes on after --help, so a bad option later in the line is still an error.
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--frames") {
      if (!value(v) || !parseNumber(v, o.frames) || o.frames < 0) return fail("--frames needs a whole number of 0 or more");
    } else if (a == "--screenshot") {
      if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file name");
    } else if (a == "--data-dir") {
      if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a directory");
    } else if (a == "--seed") {
      // Parsed into a local because o.seed is optional: an absent seed must stay distinct from
      // seed 0.
      uint32_t s = 0;
      if (!value(v) || !parseNumber(v, s)) return fail("--seed needs a whole number from 0 to 4294967295");
      o.seed = s;
    } else if (a == "--size") {
      auto x = std::string::npos;
      // For "800x600" x is 3, which gives 800 and 600. The split is at the first x, so "800x600x2"
      // fails on the height "600x2".
      if (!value(v) || (x = v.find('x')) == std::string::npos || !parseNumber(v.substr(0, x), o.width) ||
          !parseNumber(v.substr(x + 1), o.height) || o.width < 64 || o.height < 64 || o.width > 8192 ||
          o.height > 8192)
        return fail("--size needs WIDTHxHEIGHT, each from 64 to 8192");
    } else if (a == "--lang") {
      if (!value(o.lang) || (o.lang != "en" && o.lang != "tr")) return fail("--lang needs en or tr");
    } else if (a == "--cycle-styles") {
      if (!value(v) || !parseNumber(v, o.cycleStyles) || o.cycleStyles < 0)
        return fail("--cycle-styles needs a whole number of 0 or more");
    } else if (a == "--record") {
      if (!value(o.record) || o.record.empty()) return fail("--record needs a file name");
    } else if (a == "--rounds") {
      // 0 is refused here because in Options it stands for no limit.
      if (!value(v) || !parseNumber(v, o.rounds) || o.rounds < 1) return fail("--rounds needs a whole number of 1 or more");
    } else {
      return fail("unknown option: " + a);
    }
  }
  return o;
}

}  // namespace quelt
