#pragma once
// Dotted full and short names of a C++ type ("Korvane.Quelt.FinishGameManger",
// "FinishGameManger"), as the singletons name their objects and log lines.
#include <string>
#include <typeinfo>

namespace KorvaneFrame::Tool {

std::string DottedTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string FullName() {
  return DottedTypeName(typeid(T));
}

}  // namespace KorvaneFrame::Tool
