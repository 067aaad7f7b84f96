/*
 * Maps type names to factories and instance checks, and "Type.Method" names to callbacks. Access
 * goes through tables(), which registers the built-in types on first use.
 */
#include "engine/ui/ComponentRegistry.h"

#include <map>

namespace engine {
namespace {
struct TypeEntry {
  ComponentRegistry::Factory factory;
  ComponentRegistry::IsInstance isInstance;
};

struct Tables {
  std::map<std::string, TypeEntry, std::less<>> types;
  std::map<std::string, ComponentRegistry::Method, std::less<>> methods;  // "Type.Method"
};

Tables& rawTables() {
  static Tables t;
  return t;
}

// The engine's own types are there before anyone reads the registry.
Tables& tables() {
  static bool registering = false;
  static bool done = false;
  // The registering flag lets calls made from registerBuiltins come back here without starting it
  // again.
  if (!done && !registering) {
    registering = true;
    ComponentRegistry::registerBuiltins();
    done = true;
    registering = false;
  }
  return rawTables();
}
}  // namespace

void ComponentRegistry::addType(const std::string& type, Factory factory, IsInstance isInstance) {
  // Loads the built-ins first, so a type added under a built-in name replaces it and is not
  // overwritten later.
  tables();
  rawTables().types[type] = {std::move(factory), std::move(isInstance)};
}

bool ComponentRegistry::has(const std::string& type) { return tables().types.count(type) != 0; }

Component* ComponentRegistry::create(const std::string& type, Object* object, const pugi::xml_node& props) {
  auto& t = tables().types;
  auto it = t.find(type);
  // A type may be registered without a factory; it then gives null, like an unknown name.
  if (it == t.end() || !it->second.factory) return nullptr;
  return it->second.factory(object, props);
}

bool ComponentRegistry::isInstance(const std::string& type, const Component* component) {
  auto& t = tables().types;
  auto it = t.find(type);
  return it != t.end() && it->second.isInstance && component && it->second.isInstance(component);
}

void ComponentRegistry::addMethod(const std::string& type, const std::string& method, Method fn) {
  tables();
  rawTables().methods[type + "." + method] = std::move(fn);
}

const ComponentRegistry::Method* ComponentRegistry::method(const std::string& type, const std::string& method) {
  auto& m = tables().methods;
  auto it = m.find(type + "." + method);
  // The pointer stays valid as other methods are added, since std::map does not move its entries.
  // Adding the same name again changes the function behind it.
  return it == m.end() ? nullptr : &it->second;
}

}  // namespace engine
