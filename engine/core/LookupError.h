#pragma once
// Thrown when a lookup that must succeed does not (a widget, asset or sprite name
// that is not there). Every engine dispatch point catches it, logs it and goes on.
#include <stdexcept>
#include <string>

namespace engine {

class LookupError : public std::runtime_error {
 public:
  explicit LookupError(const std::string& what) : std::runtime_error(what) {}
};

// Runs a callback at a dispatch point: a LookupError (or any other standard
// exception) is logged as an error naming the place, and the caller goes on.
template <class F>
bool guarded(const char* where, F&& f);

}  // namespace engine

#include "engine/core/Log.h"

namespace engine {
template <class F>
bool guarded(const char* where, F&& f) {
  try {
    f();
    return true;
  } catch (const LookupError& e) {
    Log::error(std::string(where) + ": " + e.what());
  } catch (const std::exception& e) {
    Log::error(std::string(where) + ": unexpected exception: " + e.what());
  }
  return false;
}
}  // namespace engine
