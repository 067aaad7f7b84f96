/*
 * Turns a template element's attribute strings into typed values, or into an error. The typed
 * readers all go through raw(), which notes the name in used_ before looking it up; an absent
 * attribute then yields the caller's default and a malformed one ends in fail(). checkAllUsed()
 * compares the element's attributes with used_, so it is only right once every reader has run.
 */
#include "engine/ui/TemplateProps.h"

#include <charconv>
#include <cstring>
#include <sstream>
#include <vector>

#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/TemplateContext.h"

namespace engine {
namespace {
// Numbers separated by spaces or commas; false on anything else.
bool parseNumbers(const char* text, std::vector<float>& out) {
  out.clear();
  const char* p = text;
  const char* end = text + std::strlen(text);
  while (p < end) {
    while (p < end && (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
    if (p >= end) break;
    float v = 0.f;
    const char* q = p;
    // from_chars accepts a minus but no leading plus, so "+5" needs this step.
    if (*q == '+') ++q;
    auto [next, ec] = std::from_chars(q, end, v);
    if (ec != std::errc()) return false;
    out.push_back(v);
    p = next;
    // A number must end at a separator: "12px" reads 12, then stops at the p and is refused.
    if (p < end && !(*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r')) return false;
  }
  // Blank text also gets here, with out empty; callers reject it by checking the count.
  return true;
}
}  // namespace

const char* Props::raw(const char* name) const {
  // Noted even when the attribute is absent, so an optional property counts as known.
  used_.insert(name);
  auto a = node_.attribute(name);
  return a ? a.value() : nullptr;
}

// Does not mark the name as used: a property only probed here is still reported by checkAllUsed().
bool Props::has(const char* name) const { return node_.attribute(name); }

std::vector<std::string> Props::splitWords(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

std::vector<std::shared_ptr<Sprite>> Props::sprites(const char* name) const {
  std::vector<std::shared_ptr<Sprite>> out;
  // An absent attribute reads as empty text, has no words and gives an empty list.
  for (const std::string& sprite : splitWords(str(name))) {
    auto found = SpriteLibrary::find(sprite);
    if (!found) fail(name, "no sprite \"" + sprite + "\"");
    out.push_back(std::move(found));
  }
  return out;
}

std::string Props::str(const char* name, const std::string& def) const {
  const char* v = raw(name);
  return v ? std::string(v) : def;
}

float Props::num(const char* name, float def) const {
  const char* v = raw(name);
  if (!v) return def;
  std::vector<float> n;
  if (!parseNumbers(v, n) || n.size() != 1) fail(name, std::string("\"") + v + "\" is not a number");
  return n[0];
}

int Props::integer(const char* name, int def) const {
  const char* v = raw(name);
  if (!v) return def;
  int out = 0;
  const char* end = v + std::strlen(v);
  auto [p, ec] = std::from_chars(v, end, out);
  // "3.5" stops at the point, leaving p short of end; a value too large for int sets ec. Both
  // fail.
  if (ec != std::errc() || p != end) fail(name, std::string("\"") + v + "\" is not a whole number");
  return out;
}

bool Props::flag(const char* name, bool def) const {
  const char* v = raw(name);
  if (!v) return def;
  const std::string s(v);
  if (s == "true" || s == "1") return true;
  if (s == "false" || s == "0") return false;
  fail(name, "\"" + s + "\" is not true or false");
}

Vec2 Props::vec2(const char* name, Vec2 def) const {
  const char* v = raw(name);
  if (!v) return def;
  std::vector<float> n;
  if (!parseNumbers(v, n) || n.size() != 2) fail(name, std::string("\"") + v + "\" is not two numbers");
  return {n[0], n[1]};
}

Vec3 Props::vec3(const char* name, Vec3 def) const {
  const char* v = raw(name);
  if (!v) return def;
  std::vector<float> n;
  if (!parseNumbers(v, n) || (n.size() != 3 && n.size() != 2))
    fail(name, std::string("\"") + v + "\" is not three numbers");
  // Two numbers keep the default depth: "5 7" with a default z of 1 gives (5, 7, 1).
  return {n[0], n[1], n.size() == 3 ? n[2] : def.z};
}

Vec4 Props::vec4(const char* name, Vec4 def) const {
  const char* v = raw(name);
  if (!v) return def;
  std::vector<float> n;
  if (!parseNumbers(v, n) || n.size() != 4) fail(name, std::string("\"") + v + "\" is not four numbers");
  return {n[0], n[1], n[2], n[3]};
}

Color Props::color(const char* name, Color def) const {
  const char* v = raw(name);
  if (!v) return def;
  if (auto c = Color::parse(v)) return *c;
  std::vector<float> n;
  // Three numbers mean an opaque colour.
  if (parseNumbers(v, n) && (n.size() == 3 || n.size() == 4)) return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.f};
  fail(name, std::string("\"") + v + "\" is not a colour");
}

void Props::checkAllUsed() const {
  for (auto a : node_.attributes())
    if (!used_.count(a.name())) fail(a.name(), std::string("unknown property \"") + a.name() + "\" of " + node_.name());
}

void Props::fail(const char* attr, const std::string& message) const {
  (void)attr;
  if (auto* ctx = TemplateContext::current()) ctx->fail(node_, message);
  // Reached when no context is current; throwing here also keeps the [[noreturn]] promise should
  // the context's fail() come back.
  throw TemplateError("<template>", 0, message);
}

}  // namespace engine
