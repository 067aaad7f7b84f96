#pragma once
// Typed reading of a template element's attributes, with errors that name the
// file and line. Vectors are written "x y" (or "x,y"), colours "#RRGGBBAA", a
// name ("red") or "r g b a" in 0..1. Factories of the engine's components call
// checkAllUsed() last, so that a misspelt property is an error too.
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "engine/ui/Color.h"
#include "engine/ui/Geometry.h"

namespace engine {

class Object;
class Sprite;

class Props {
 public:
  explicit Props(const pugi::xml_node& node) : node_(node) {}
  const pugi::xml_node& node() const { return node_; }

  bool has(const char* name) const;
  std::string str(const char* name, const std::string& def = {}) const;
  float num(const char* name, float def) const;
  int integer(const char* name, int def) const;
  bool flag(const char* name, bool def) const;
  Vec2 vec2(const char* name, Vec2 def) const;
  Vec3 vec3(const char* name, Vec3 def) const;
  Vec4 vec4(const char* name, Vec4 def) const;
  Color color(const char* name, Color def) const;
  // "Table/Name Table/Name ...": each sprite found in the sprite library, else an error.
  std::vector<std::shared_ptr<Sprite>> sprites(const char* name) const;
  // The words of a space-separated list ("Panel/A Panel/B").
  static std::vector<std::string> splitWords(const std::string& text);
  template <class E>
  E enumeration(const char* name, E def, std::initializer_list<std::pair<const char*, E>> names) const {
    if (!has(name)) return def;
    const std::string v = str(name);
    for (auto& [n, e] : names)
      if (v == n) return e;
    fail(name, "unknown value \"" + v + "\" of " + name);
  }
  // Marks an attribute as read (handler attributes read elsewhere).
  void use(const char* name) const { used_.insert(name); }
  // An error for every attribute nobody read.
  void checkAllUsed() const;
  [[noreturn]] void fail(const char* attr, const std::string& message) const;

 private:
  const char* raw(const char* name) const;
  pugi::xml_node node_;
  mutable std::set<std::string> used_;
};

}  // namespace engine
