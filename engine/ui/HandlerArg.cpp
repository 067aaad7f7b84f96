/*
 * Converts a handler argument to the type a handler wants by testing the scalar and string
 * alternatives in turn. An empty argument or a pointer falls through to false, zero or an empty
 * string.
 */
#include "engine/ui/HandlerArg.h"

#include <charconv>
#include <cmath>

namespace engine {

bool handlerArgToBool(const HandlerArg& a) {
  if (auto* b = std::get_if<bool>(&a)) return *b;
  if (auto* i = std::get_if<int>(&a)) return *i != 0;
  if (auto* f = std::get_if<float>(&a)) return *f != 0.f;
  // Exact match only: "True" and "2" are false, though the int 2 is true.
  if (auto* s = std::get_if<std::string>(&a)) return *s == "true" || *s == "1";
  return false;
}

int handlerArgToInt(const HandlerArg& a) {
  if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
  if (auto* i = std::get_if<int>(&a)) return *i;
  // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3.
  if (auto* f = std::get_if<float>(&a)) return static_cast<int>(std::lround(*f));
  if (auto* s = std::get_if<std::string>(&a)) {
    int v = 0;
    // Reads the leading number and leaves v at 0 on failure: "12px" gives 12, "1.5" gives 1, "abc"
    // gives 0.
    std::from_chars(s->data(), s->data() + s->size(), v);
    return v;
  }
  return 0;
}

float handlerArgToFloat(const HandlerArg& a) {
  if (auto* b = std::get_if<bool>(&a)) return *b ? 1.f : 0.f;
  if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
  if (auto* f = std::get_if<float>(&a)) return *f;
  if (auto* s = std::get_if<std::string>(&a)) {
    float v = 0.f;
    std::from_chars(s->data(), s->data() + s->size(), v);
    return v;
  }
  return 0.f;
}

std::string handlerArgToString(const HandlerArg& a) {
  if (auto* b = std::get_if<bool>(&a)) return *b ? "true" : "false";
  if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
  // Writes six decimals: 0.5 becomes "0.500000".
  if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  return {};
}

}  // namespace engine
