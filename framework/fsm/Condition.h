#pragma once
// A transition condition: a predicate without arguments. Two conditions are the
// same when they are the same function bound to the same object, which is what
// lets a state refuse a predicate it already holds.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace KorvaneFrame::FSM {

class Condition {
 public:
  // A free or static function.
  Condition(bool (*fn)()) : object_(nullptr), fn_(fn) {
    method_.assign(reinterpret_cast<const char*>(&fn), sizeof(fn));
  }
  // A member function bound to its object.
  template <class C>
  static Condition bind(C* object, bool (C::*method)()) {
    Condition c;
    c.object_ = object;
    c.method_.assign(reinterpret_cast<const char*>(&method), sizeof(method));
    c.fn_ = [object, method] { return (object->*method)(); };
    return c;
  }
  // Any callable, identified by a key the caller chooses (the same key, the same condition).
  static Condition keyed(const void* key, std::function<bool()> fn) {
    Condition c;
    c.object_ = key;
    c.method_ = "keyed";
    c.fn_ = std::move(fn);
    return c;
  }
  // An unconditional transition.
  static bool Always() { return true; }

  bool operator()() const { return fn_ ? fn_() : false; }
  bool sameAs(const Condition& o) const { return object_ == o.object_ && method_ == o.method_; }

 private:
  Condition() = default;
  const void* object_ = nullptr;
  std::string method_;
  std::function<bool()> fn_;
};

using ConditionList = std::vector<Condition>;

}  // namespace KorvaneFrame::FSM
