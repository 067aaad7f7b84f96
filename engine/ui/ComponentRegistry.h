#pragma once
// The registry that UI templates build from: component type names mapped to
// factories (which add the component to an object and read its properties
// from the XML element), and methods by name that templates bind event
// handlers to ("DefaultModule.OnNoBtnClick"). The engine's own UI components
// are registered on first use; other layers register theirs at start-up:
//
//   ComponentRegistry::add<DefaultModule>("DefaultModule", [](Object* o, const pugi::xml_node& props) {
//     return o->addComponent<DefaultModule>();
//   });
//   ComponentRegistry::addMethod("DefaultModule", "OnNoBtnClick", &DefaultModule::OnNoBtnClick);
#include <functional>
#include <string>
#include <type_traits>

#include <pugixml.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/HandlerArg.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Object;

class ComponentRegistry {
 public:
  using Factory = std::function<Component*(Object*, const pugi::xml_node&)>;
  using IsInstance = std::function<bool(const Component*)>;
  using Method = std::function<void(Component*, const HandlerArg&)>;

  // Registers (or replaces) a component type. The factory adds the component to the
  // object and applies the element's attributes; it may throw TemplateError.
  template <class T, class F>
  static void add(const std::string& type, F&& factory) {
    addType(type, Factory(std::forward<F>(factory)),
            [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
  }
  // A component type without properties.
  template <class T>
  static void add(const std::string& type) {
    add<T>(type, [](Object* o, const pugi::xml_node&) -> Component* { return o->addComponent<T>(); });
  }
  static void addType(const std::string& type, Factory factory, IsInstance isInstance);
  static bool has(const std::string& type);
  // Runs the factory; null when the type is unknown.
  static Component* create(const std::string& type, Object* object, const pugi::xml_node& props);
  // Whether the component is of the registered type (or derived from it).
  static bool isInstance(const std::string& type, const Component* component);

  // Registers a handler method of a type. Member functions with no argument or one
  // argument (bool, int, float, std::string, PointerEventData&, Object*) bind directly.
  static void addMethod(const std::string& type, const std::string& method, Method fn);
  template <class T>
  static void addMethod(const std::string& type, const std::string& method, void (T::*fn)()) {
    addMethod(type, method, [fn](Component* c, const HandlerArg&) { (static_cast<T*>(c)->*fn)(); });
  }
  template <class T, class A>
  static void addMethod(const std::string& type, const std::string& method, void (T::*fn)(A)) {
    addMethod(type, method, [fn](Component* c, const HandlerArg& a) { (static_cast<T*>(c)->*fn)(convert<A>(a)); });
  }
  static const Method* method(const std::string& type, const std::string& method);

  // Registers the engine's UI components (done on first use of the registry).
  static void registerBuiltins();

 private:
  template <class A>
  static A convert(const HandlerArg& a) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) return handlerArgToBool(a);
    else if constexpr (std::is_same_v<D, int>) return handlerArgToInt(a);
    else if constexpr (std::is_same_v<D, float>) return handlerArgToFloat(a);
    else if constexpr (std::is_same_v<D, std::string>) return handlerArgToString(a);
    else if constexpr (std::is_same_v<D, PointerEventData>) {
      static PointerEventData empty;
      auto* const* p = std::get_if<PointerEventData*>(&a);
      return (p && *p) ? **p : empty;
    } else if constexpr (std::is_same_v<D, Object*>) {
      auto* const* p = std::get_if<Object*>(&a);
      return p ? *p : nullptr;
    } else {
      static_assert(sizeof(D) == 0, "unsupported handler argument type");
    }
  }
};

}  // namespace engine
