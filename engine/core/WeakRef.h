#pragma once
// A weak handle to an engine object or component: get() answers null once the
// target has been destroyed (at once, even while its teardown is deferred).
#include <memory>

namespace engine {

template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* ptr, std::weak_ptr<const char> life) : ptr_(ptr), life_(std::move(life)) {}

  T* get() const {
    if (!ptr_ || life_.expired() || ptr_->isDestroyed()) return nullptr;
    return ptr_;
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  // True when the handle once pointed at something that is now gone.
  bool wasDestroyed() const { return ptr_ && !get(); }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }
  // The raw pointer, valid or not; for identity comparisons only.
  const void* identity() const { return ptr_; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const char> life_;
};

}  // namespace engine
