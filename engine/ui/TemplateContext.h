#pragma once
// The state of one template instantiation, reachable from component factories
// through TemplateContext::current(): the file for error messages, the root of
// the new tree, and work deferred until every object exists (references to
// other objects by path, handler bindings by method name).
#include <algorithm>
#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/Object.h"
#include "engine/ui/TemplateError.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Object;

class TemplateContext {
 public:
  TemplateContext(std::string file, const std::string* source);
  ~TemplateContext();
  TemplateContext(const TemplateContext&) = delete;
  TemplateContext& operator=(const TemplateContext&) = delete;

  // The instantiation running now, or null outside of one.
  static TemplateContext* current();

  const std::string& file() const { return file_; }
  int line(const pugi::xml_node& node) const;
  int line(const pugi::xml_attribute& attr, const pugi::xml_node& owner) const;
  [[noreturn]] void fail(const pugi::xml_node& node, const std::string& message) const;

  Object* root() const { return root_; }
  void setRoot(Object* r) { root_ = r; }
  // An object by path from the root ("Viewport/Content"; "" or "." is the root itself).
  Object* findPath(const std::string& path) const;
  // An object by path from `self` ("Fill Area/Fill"; "." is self; a leading "/" starts at the root).
  Object* findFrom(Object* self, const std::string& path) const;
  // Resolves the object path in attribute `attr` of `node` once the tree exists and hands the
  // object's T component to `use`; a path that names nothing (or no T) is a TemplateError.
  template <class T, class F>
  void reference(Object* self, const pugi::xml_node& node, const char* attr, F use);
  // The same for a space-separated list of paths: `use` gets their T components in order.
  template <class T, class F>
  void references(Object* self, const pugi::xml_node& node, const char* attr, F use);
  // The same into a fixed array: exactly N paths, else a TemplateError.
  template <class T, size_t N>
  void referenceArray(Object* self, const pugi::xml_node& node, const char* attr, std::array<T*, N>* out);

  // Work that runs once the whole tree exists, before it activates, in the order added.
  void later(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }
  void runDeferred();

  // Binds the handlers written in `attr` of `node` ("Type.Method", "Type.Method(5)",
  // "Path/To:Type.Method", several separated by ';') to `event`, deferred until the tree
  // exists. The component is looked for on `source` and its ancestors, then anywhere in the tree.
  template <class... Args>
  void bind(UiEvent<Args...>& event, Object* source, const pugi::xml_node& node, const char* attr);
  // The same as a list of handlers, for events that are not a UiEvent.
  std::vector<BoundHandler> resolveHandlers(Object* source, const pugi::xml_node& node, const char* attr);

 private:
  // The T at the path from `self`; a TemplateError naming `attr` when there is none.
  template <class T>
  T* resolve(Object* self, const pugi::xml_node& node, const char* attr, const std::string& path) const;

  std::string file_;
  const std::string* source_;
  Object* root_ = nullptr;
  std::vector<std::function<void()>> deferred_;
  TemplateContext* previous_;
};

template <class... Args>
void TemplateContext::bind(UiEvent<Args...>& event, Object* source, const pugi::xml_node& node, const char* attr) {
  if (!node.attribute(attr)) return;
  UiEvent<Args...>* ev = &event;
  later([this, ev, source, node, attr] {
    for (auto& h : resolveHandlers(source, node, attr)) ev->addPersistent(std::move(h));
  });
}

template <class T, class F>
void TemplateContext::reference(Object* self, const pugi::xml_node& node, const char* attr, F use) {
  if (!node.attribute(attr)) return;
  const std::string path = node.attribute(attr).value();
  if (path.empty()) return;
  later([this, self, node, attr, path, use] { use(resolve<T>(self, node, attr, path)); });
}

template <class T, class F>
void TemplateContext::references(Object* self, const pugi::xml_node& node, const char* attr, F use) {
  if (!node.attribute(attr)) return;
  std::vector<std::string> paths;
  std::istringstream in(node.attribute(attr).value());
  for (std::string path; in >> path;) paths.push_back(path);
  later([this, self, node, attr, paths, use] {
    std::vector<T*> found;
    for (const std::string& path : paths) found.push_back(resolve<T>(self, node, attr, path));
    use(std::move(found));
  });
}

template <class T, size_t N>
void TemplateContext::referenceArray(Object* self, const pugi::xml_node& node, const char* attr,
                                     std::array<T*, N>* out) {
  std::istringstream in(node.attribute(attr).value());
  size_t count = 0;
  for (std::string path; in >> path;) ++count;
  if (count != N) fail(node, std::string(attr) + ": needs " + std::to_string(N) + " paths");
  references<T>(self, node, attr, [out](std::vector<T*> found) { std::copy(found.begin(), found.end(), out->begin()); });
}

template <class T>
T* TemplateContext::resolve(Object* self, const pugi::xml_node& node, const char* attr, const std::string& path) const {
  Object* o = findFrom(self, path);
  if (!o) fail(node, std::string(attr) + ": no object \"" + path + "\"");
  T* t = nullptr;
  if constexpr (std::is_same_v<T, Object>) t = o;
  else t = o->template getComponent<T>();
  if (!t) fail(node, std::string(attr) + ": \"" + path + "\" has no such component");
  return t;
}

}  // namespace engine
