#pragma once
// Routines: resumable sequences of steps written as C++20 coroutines that yield
// wait instructions, in the manner of engine coroutines:
//
//   engine::Routine Blink(Lamp* lamp) {
//     for (;;) { lamp->toggle(); co_yield engine::Wait::seconds(0.5f); }
//   }
//
// A routine is lazy: nothing runs until it is started (Component::startRoutine)
// or stepped by hand with moveNext(). Coroutine parameters are copied into the
// frame, so pass by value; never make a capturing lambda into a routine.
// A condition written inside a co_yield (Wait::until, Wait::whileTrue) captures
// the frame's locals by reference only: GCC 12 destroys a temporary made in a
// co_yield twice, so a condition that owns a handle corrupts its count.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Routine;

struct Wait {
  enum class Kind { Frame, Seconds, UnscaledSeconds, Until, While, Nested, EndOfFrame };
  Kind kind = Kind::Frame;
  float duration = 0.f;
  std::function<bool()> condition;
  std::shared_ptr<Routine> nested;

  static Wait frame() { return {}; }
  static Wait seconds(float s) { return {Kind::Seconds, s, {}, {}}; }
  static Wait unscaledSeconds(float s) { return {Kind::UnscaledSeconds, s, {}, {}}; }
  static Wait until(std::function<bool()> c) { return {Kind::Until, 0.f, std::move(c), {}}; }
  static Wait whileTrue(std::function<bool()> c) { return {Kind::While, 0.f, std::move(c), {}}; }
  // Waits until the given routine, started at once, has ended.
  static Wait routine(Routine r);
  // Resumes after this frame has been drawn (before it is shown), so that the
  // frame can be read back whole.
  static Wait endOfFrame() { return {Kind::EndOfFrame, 0.f, {}, {}}; }
};

class Routine {
 public:
  struct promise_type {
    Wait current;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Wait w) {
      current = std::move(w);
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  // Runs to the next yield; false once the routine has ended. What the routine
  // threw is thrown again here.
  bool moveNext() {
    if (!h_ || h_.done()) return false;
    h_.resume();
    if (h_.promise().error) {
      auto e = std::exchange(h_.promise().error, nullptr);
      std::rethrow_exception(e);
    }
    return !h_.done();
  }
  Wait& current() { return h_.promise().current; }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
  std::coroutine_handle<promise_type> h_;
};

inline Wait Wait::routine(Routine r) {
  Wait w;
  w.kind = Kind::Nested;
  w.nested = std::make_shared<Routine>(std::move(r));
  return w;
}

// A started routine's handle. Ids are never reused, so stopping a routine that
// has already ended does nothing.
struct RoutineHandle {
  unsigned long long id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
