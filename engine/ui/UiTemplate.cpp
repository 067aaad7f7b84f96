/*
 * Turns XML text into a checked template, and a template into a live tree of objects. load answers
 * from a cache and on a miss goes through loadFile and parse to check. instantiate has build
 * create objects and components depth first under an inactive root, then runs the context's
 * deferred work, then gives the root its own active flag. The widget tokens are read during
 * parsing, so they have to be set before templates are loaded.
 */
#include "engine/ui/UiTemplate.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Storage.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateContext.h"
#include "engine/ui/TemplateProps.h"

namespace engine {

namespace {
std::vector<std::string>& tokens() {
  static std::vector<std::string> t{"#", "*"};
  return t;
}

std::map<std::string, std::shared_ptr<const UiTemplate>>& cache() {
  static std::map<std::string, std::shared_ptr<const UiTemplate>> c;
  return c;
}
const StaticReset kReset([] { cache().clear(); });

// The tests stop at the first mismatch, so a short name is not read past its terminating zero:
// "onClick" passes, "once" and "on" do not.
bool isHandlerAttribute(const char* name) {
  return name[0] == 'o' && name[1] == 'n' && name[2] >= 'A' && name[2] <= 'Z';
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

int lineAt(const std::string& source, ptrdiff_t offset) {
  if (offset < 0) return 0;
  const size_t end = std::min(static_cast<size_t>(offset), source.size());
  return 1 + static_cast<int>(std::count(source.begin(), source.begin() + static_cast<ptrdiff_t>(end), '\n'));
}
}  // namespace

void UiTemplate::setWidgetTokens(std::vector<std::string> t) { tokens() = std::move(t); }
const std::vector<std::string>& UiTemplate::widgetTokens() { return tokens(); }

std::shared_ptr<const UiTemplate> UiTemplate::parse(const std::string& xml, const std::string& label) {
  auto t = std::shared_ptr<UiTemplate>(new UiTemplate());
  t->label_ = label;
  t->source_ = xml;
  auto result = t->doc_.load_buffer(t->source_.data(), t->source_.size(),
                                    pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
  if (!result) throw TemplateError(label, lineAt(t->source_, result.offset), std::string("malformed XML: ") + result.description());
  t->check();
  return t;
}

std::shared_ptr<const UiTemplate> UiTemplate::loadFile(const std::filesystem::path& file) {
  auto text = Storage::readFile(file);
  if (!text) throw TemplateError(file.string(), 0, "cannot read the template");
  return parse(*text, file.string());
}

std::shared_ptr<const UiTemplate> UiTemplate::load(const std::string& name) {
  // "GameModule" and "UI/GameModule" both become "UI/GameModule", so they share one cache entry.
  const std::string rel = name.rfind("UI/", 0) == 0 ? name : "UI/" + name;
  auto& c = cache();
  if (auto it = c.find(rel); it != c.end()) return it->second;
  if (!Engine::hasCurrent()) throw TemplateError(rel, 0, "no engine to find the template in");
  auto path = Engine::current().resources().find(rel, {".xml"});
  if (!path) throw TemplateError(rel + ".xml", 0, "template not found");
  auto t = loadFile(*path);
  // Stored after parsing has succeeded, so a failed load leaves no entry and the next call tries
  // again.
  c[rel] = t;
  return t;
}

void UiTemplate::check() const {
  TemplateContext ctx(label_, &source_);
  pugi::xml_node root = doc_.document_element();
  if (!root || std::string(root.name()) != "Object") ctx.fail(root, "the template's root element must be <Object>");
  std::set<std::string> widgets;
  std::vector<pugi::xml_node> stack{root};
  while (!stack.empty()) {
    pugi::xml_node n = stack.back();
    stack.pop_back();
    const std::string name = n.attribute("name").value();
    if (name.empty()) ctx.fail(n, "an <Object> without a name");
    for (auto a : n.attributes()) {
      const std::string an = a.name();
      if (an != "name" && an != "active" && an != "tag") ctx.fail(n, "unknown attribute \"" + an + "\" of <Object>");
    }
    // Stopping at the first matching token keeps a name that ends in two of them, such as "Ok##"
    // under "#" and "##", from being reported as its own duplicate.
    for (auto& tok : tokens())
      if (endsWith(name, tok)) {
        if (!widgets.insert(name).second) ctx.fail(n, "duplicate widget name \"" + name + "\"");
        break;
      }
    int rects = 0;
    std::vector<pugi::xml_node> kids;
    for (auto child : n.children()) {
      if (child.type() != pugi::node_element) continue;
      const std::string type = child.name();
      if (type == "Object") {
        kids.push_back(child);
        continue;
      }
      if (type == "RectTransform") {
        if (++rects > 1) ctx.fail(child, "more than one <RectTransform> on \"" + name + "\"");
        continue;
      }
      if (!ComponentRegistry::has(type)) ctx.fail(child, "unknown component \"" + type + "\" on \"" + name + "\"");
      for (auto a : child.attributes()) {
        if (!isHandlerAttribute(a.name())) continue;
        std::string text = a.value();
        size_t start = 0;
        // Splits at semicolons: "A.X;B.Y" gives "A.X" and start 4, then "B.Y" and start 8, past
        // the size of 7, which ends the loop. Blank parts, as after a trailing semicolon, are
        // skipped.
        while (start <= text.size()) {
          size_t semi = text.find(';', start);
          std::string part = text.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
          start = semi == std::string::npos ? text.size() + 1 : semi + 1;
          if (part.find_first_not_of(" \t\r\n") == std::string::npos) continue;
          // Checked again, with the objects, when the template is instantiated.
          std::string ref = part;
          // Reduces "x: Shop.Open(a:b)" to "Shop.Open". The arguments are cut first, because in a
          // handler without a prefix a colon inside them would be taken for the prefix's end.
          if (auto p = ref.find('('); p != std::string::npos) ref = ref.substr(0, p);
          if (auto p = ref.find(':'); p != std::string::npos) ref = ref.substr(p + 1);
          ref.erase(0, ref.find_first_not_of(" \t\r\n"));
          ref.erase(ref.find_last_not_of(" \t\r\n") + 1);
          // The last dot separates type and method, so "A.B.C" is method C of type A.B; a dot at
          // either end fails.
          auto dot = ref.rfind('.');
          if (dot == std::string::npos || dot == 0 || dot + 1 == ref.size())
            ctx.fail(child, std::string(a.name()) + ": handler \"" + part + "\" is not Type.Method");
          if (!ComponentRegistry::method(ref.substr(0, dot), ref.substr(dot + 1)))
            ctx.fail(child, std::string(a.name()) + ": no method " + ref);
        }
      }
    }
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
  }
  // check is const, but parse calls it on an object created non-const, so this write is well
  // defined. The name is stored once the whole tree has passed.
  const_cast<UiTemplate*>(this)->name_ = root.attribute("name").value();
}

Object* UiTemplate::build(const pugi::xml_node& node, Object* parent, TemplateContext& ctx) const {
  Engine& engine = Engine::current();
  Object* o = engine.createObject(node.attribute("name").value(), parent);
  if (!parent) {
    o->setActive(false);  // activated once the whole tree stands
    ctx.setRoot(o);
  }
  Props objectProps(node);
  const bool active = objectProps.flag("active", true);
  if (parent && !active) o->setActive(false);
  if (node.attribute("tag")) o->setTag(node.attribute("tag").value());

  auto* rt = RectTransform::ensure(o);
  if (auto r = node.child("RectTransform")) {
    Props p(r);
    // Applied before the explicit attributes, whose defaults are the values already on the rect.
    // So stretch="true" with sizeDelta="-20 0" keeps the full anchors and leaves the rect 20 units
    // narrower than its parent.
    if (p.flag("stretch", false)) {
      rt->setAnchorMin({0.f, 0.f});
      rt->setAnchorMax({1.f, 1.f});
      rt->setSizeDelta({0.f, 0.f});
    }
    rt->setAnchorMin(p.vec2("anchorMin", rt->anchorMin()));
    rt->setAnchorMax(p.vec2("anchorMax", rt->anchorMax()));
    rt->setPivot(p.vec2("pivot", rt->pivot()));
    rt->setSizeDelta(p.vec2("sizeDelta", rt->sizeDelta()));
    const Vec2 ap = p.vec2("anchoredPosition", {});
    rt->setAnchoredPosition3D({ap.x, ap.y, p.num("z", 0.f)});
    rt->setLocalEulerAngles(p.vec3("rotation", {}));
    rt->setLocalScale(p.vec3("scale", {1.f, 1.f, 1.f}));
    p.checkAllUsed();
  }
  for (auto child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    const std::string type = child.name();
    if (type == "Object" || type == "RectTransform") continue;
    if (!ComponentRegistry::create(type, o, child)) ctx.fail(child, "unknown component \"" + type + "\"");
  }
  for (auto child : node.children("Object")) build(child, o, ctx);
  return o;
}

Object* UiTemplate::instantiate(Object* parent) const {
  TemplateContext ctx(label_, &source_);
  Engine& engine = Engine::current();
  Object* root = nullptr;
  try {
    pugi::xml_node rootNode = doc_.document_element();
    // Built without a parent even when one is given, because build takes a null parent as the sign
    // of the root. The parent is attached while the tree is still inactive.
    root = build(rootNode, nullptr, ctx);
    if (parent) root->setParent(parent);
    // Waits for the whole tree, so a reference can point to an object that comes later in the
    // file.
    ctx.runDeferred();
    root->setName(name_);
    root->setActive(Props(rootNode).flag("active", true));
  } catch (...) {
    // The build may have stopped half way: the context knows the root it began.
    if (Object* begun = ctx.root()) engine.destroyImmediate(begun);
    throw;
  }
  return root;
}

// instantiate has already destroyed the partial tree when the exception arrives here. One not
// derived from std::exception still reaches the caller.
Object* UiTemplate::tryInstantiate(Object* parent) const {
  try {
    return instantiate(parent);
  } catch (const std::exception& e) {
    Log::error(e.what());
    return nullptr;
  }
}

}  // namespace engine
