/*
 * Demangles the compiler's type name through the C++ ABI and turns each "::" into a dot, so
 * A::B::C gives "A.B.C" and the short form "C".
 */
#include "framework/tool/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace KorvaneFrame::Tool {

std::string DottedTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  // If demangling fails, the raw name from type_info is used instead.
  std::string s = status == 0 && d ? d.get() : type.name();
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == ':' && i + 1 < s.size() && s[i + 1] == ':') {
      out += '.';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string ShortTypeName(const std::type_info& type) {
  std::string full = DottedTypeName(type);
  auto dot = full.rfind('.');
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace KorvaneFrame::Tool
