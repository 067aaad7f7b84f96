#pragma once
// An event of a UI control (a click, a value change). Handlers bound in the
// template (persistent) run first, in template order, then listeners added by
// code. removeAllListeners() drops only the listeners added by code, as the
// template's bindings belong to the template. Every call is a dispatch point:
// a LookupError is logged and the remaining handlers still run.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/LookupError.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/HandlerArg.h"

namespace engine {

// A template binding: a method of a component, with an optional fixed argument.
struct BoundHandler {
  WeakRef<Component> target;
  const ComponentRegistry::Method* method = nullptr;
  bool hasArgument = false;
  HandlerArg argument;
  std::string label;  // "Type.Method", for the log

  void invoke(const HandlerArg& eventArg) const {
    Component* c = target.get();
    if (!c || !method) return;
    guarded(label.c_str(), [&] { (*method)(c, hasArgument ? argument : eventArg); });
  }
};

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int addListener(Listener l) {
    listeners_.push_back({nextId_, std::move(l)});
    return nextId_++;
  }
  void removeListener(int id) { std::erase_if(listeners_, [id](auto& e) { return e.id == id; }); }
  void removeAllListeners() { listeners_.clear(); }
  void addPersistent(BoundHandler h) { persistent_.push_back(std::move(h)); }
  void clearPersistent() { persistent_.clear(); }
  size_t persistentCount() const { return persistent_.size(); }
  size_t listenerCount() const { return listeners_.size(); }

  void invoke(Args... args) {
    const HandlerArg arg = toArg(args...);
    auto persistent = persistent_;
    for (auto& h : persistent) h.invoke(arg);
    auto listeners = listeners_;
    for (auto& e : listeners) guarded("ui event", [&] { e.fn(args...); });
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  static HandlerArg toArg() { return {}; }
  template <class A>
  static HandlerArg toArg(const A& a) {
    if constexpr (std::is_same_v<A, bool> || std::is_same_v<A, int> || std::is_same_v<A, float> ||
                  std::is_same_v<A, std::string>)
      return HandlerArg(a);
    else if constexpr (std::is_same_v<A, PointerEventData>)
      return HandlerArg(const_cast<PointerEventData*>(&a));
    else
      return HandlerArg{};
  }

  std::vector<BoundHandler> persistent_;
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
