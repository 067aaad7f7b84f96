/*
 * Tracks the template being instantiated and turns textual references into objects and bound
 * handlers. Constructing a context makes it the thread's current one and destroying it restores
 * the previous, so nested contexts must end in reverse order. Work is queued while the tree is
 * built, and runDeferred() executes it afterwards. Queued bindings and references hold the context
 * and XML node handles, so the context and the document must outlive that call. Errors leave
 * through fail(), which throws with the file and line.
 */
#include "engine/ui/TemplateContext.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "engine/core/Object.h"

namespace engine {
namespace {
// One pointer per thread; the enclosing contexts are chained through previous_.
thread_local TemplateContext* gCurrent = nullptr;

std::string trim(std::string s) {
  auto sp = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && sp(static_cast<unsigned char>(s.front()))) s.erase(s.begin());
  while (!s.empty() && sp(static_cast<unsigned char>(s.back()))) s.pop_back();
  return s;
}

HandlerArg parseArgument(const std::string& text) {
  const std::string t = trim(text);
  // Quotes are checked first, so "5" in quotes stays text while a bare 5 becomes an int.
  if (t.size() >= 2 && ((t.front() == '"' && t.back() == '"') || (t.front() == '\'' && t.back() == '\'')))
    return t.substr(1, t.size() - 2);
  if (t == "true") return true;
  if (t == "false") return false;
  int i = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), i);
  // The number must use up the whole text: for 5.5 the int parse stops at the dot, so the float
  // parse takes it. What fits neither is kept as plain text.
  if (ec == std::errc() && p == t.data() + t.size()) return i;
  float f = 0.f;
  auto [q, ec2] = std::from_chars(t.data(), t.data() + t.size(), f);
  if (ec2 == std::errc() && q == t.data() + t.size()) return f;
  return t;
}

Component* findIn(Object* o, const std::string& type) {
  for (auto& c : o->components())
    if (!c->isDestroyed() && ComponentRegistry::isInstance(type, c.get())) return c.get();
  return nullptr;
}

// Depth first: an object's own components come before its children's, and an earlier child's whole
// subtree before the next child.
Component* findDeep(Object* o, const std::string& type) {
  if (auto* c = findIn(o, type)) return c;
  for (auto* ch : o->children())
    if (auto* c = findDeep(ch, type)) return c;
  return nullptr;
}
}  // namespace

// One handler reference: "[Path:]Type.Method[(argument)]".
struct HandlerRef {
  std::string path;
  // Tells an empty path, as in ":Type.Method", which means the root, from no path at all, which
  // starts a search.
  bool hasPath = false;
  std::string type, method;
  bool hasArgument = false;
  HandlerArg argument;
};

namespace {
bool parseHandlerRef(const std::string& raw, HandlerRef& out, std::string* why) {
  std::string s = trim(raw);
  out = {};
  // The argument is cut off first, so that a colon or dot inside the parentheses is not taken for
  // a separator.
  if (auto open = s.find('('); open != std::string::npos) {
    if (s.back() != ')') {
      *why = "missing ) in \"" + raw + "\"";
      return false;
    }
    out.hasArgument = true;
    // Leaves out both parentheses: "Tabs.Show(5)" has its ( at 9 and 12 characters, so 12 - 9 - 2
    // = 1 character remains. Empty parentheses still count as an argument, an empty string.
    out.argument = parseArgument(s.substr(open + 1, s.size() - open - 2));
    s = trim(s.substr(0, open));
  }
  if (auto colon = s.find(':'); colon != std::string::npos) {
    out.hasPath = true;
    out.path = trim(s.substr(0, colon));
    s = trim(s.substr(colon + 1));
  }
  // Splits at the last dot, so a type may contain dots itself: "a.b.Run" is method Run of type
  // a.b.
  auto dot = s.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == s.size()) {
    *why = "handler \"" + raw + "\" is not Type.Method";
    return false;
  }
  out.type = s.substr(0, dot);
  out.method = s.substr(dot + 1);
  return true;
}
}  // namespace

TemplateContext::TemplateContext(std::string file, const std::string* source)
    : file_(std::move(file)), source_(source), previous_(gCurrent) {
  gCurrent = this;
}

TemplateContext::~TemplateContext() { gCurrent = previous_; }

TemplateContext* TemplateContext::current() { return gCurrent; }

int TemplateContext::line(const pugi::xml_node& node) const {
  // 0 stands for an unknown line; known lines start at 1.
  if (!source_ || !node) return 0;
  const ptrdiff_t off = node.offset_debug();
  if (off < 0) return 0;
  const size_t end = std::min(static_cast<size_t>(off), source_->size());
  return 1 + static_cast<int>(std::count(source_->begin(), source_->begin() + static_cast<ptrdiff_t>(end), '\n'));
}

int TemplateContext::line(const pugi::xml_attribute&, const pugi::xml_node& owner) const { return line(owner); }

void TemplateContext::fail(const pugi::xml_node& node, const std::string& message) const {
  throw TemplateError(file_, line(node), message);
}

Object* TemplateContext::findPath(const std::string& path) const {
  if (!root_) return nullptr;
  if (path.empty() || path == ".") return root_;
  return root_->find(path);
}

Object* TemplateContext::findFrom(Object* self, const std::string& path) const {
  if (path.empty() || path == ".") return self;
  // "/A/B" becomes "A/B" from the root, and "/" alone is the root itself.
  if (path.front() == '/') return findPath(path.substr(1));
  return self ? self->find(path) : nullptr;
}

void TemplateContext::runDeferred() {
  // Deferred work may defer more.
  for (size_t i = 0; i < deferred_.size(); ++i) {
    // Moved out before the call, because fn may append to deferred_ and reallocate it, which would
    // destroy a function running in place.
    auto fn = std::move(deferred_[i]);
    fn();
  }
  deferred_.clear();
}

std::vector<BoundHandler> TemplateContext::resolveHandlers(Object* source, const pugi::xml_node& node, const char* attr) {
  std::vector<BoundHandler> out;
  const std::string text = node.attribute(attr).value();
  size_t start = 0;
  while (start <= text.size()) {
    size_t semi = text.find(';', start);
    std::string part = trim(text.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
    // After the last part start goes past the end of the text, which stops the loop. Empty parts,
    // as from a trailing semicolon, are skipped.
    start = semi == std::string::npos ? text.size() + 1 : semi + 1;
    if (part.empty()) continue;
    HandlerRef ref;
    std::string why;
    if (!parseHandlerRef(part, ref, &why)) fail(node, std::string(attr) + ": " + why);
    const auto* method = ComponentRegistry::method(ref.type, ref.method);
    if (!method) fail(node, std::string(attr) + ": no method " + ref.type + "." + ref.method);
    Component* target = nullptr;
    if (ref.hasPath) {
      Object* o = findPath(ref.path);
      if (!o) fail(node, std::string(attr) + ": no object \"" + ref.path + "\" in the template");
      // An explicit path is strict: only that object is searched, not its parents or children.
      target = findIn(o, ref.type);
    } else {
      // The nearest object wins, beginning with the source itself; the whole tree is searched only
      // if no ancestor has the type.
      for (Object* o = source; o && !target; o = o->parent()) target = findIn(o, ref.type);
      if (!target && root_) target = findDeep(root_, ref.type);
    }
    if (!target) fail(node, std::string(attr) + ": no " + ref.type + " component for " + part);
    BoundHandler h;
    // Held weakly, so the binding does not itself keep the component alive.
    h.target = target->weak();
    h.method = method;
    h.hasArgument = ref.hasArgument;
    h.argument = ref.argument;
    h.label = ref.type + "." + ref.method;
    out.push_back(std::move(h));
  }
  return out;
}

}  // namespace engine
