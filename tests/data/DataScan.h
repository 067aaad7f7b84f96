#pragma once
// Helpers of the data tests: the names that the game's code and templates use,
// found by scanning the sources and the UI templates.
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace datatest {

inline std::filesystem::path sourceRoot() { return std::filesystem::path(QUELT_SOURCE_RESOURCES).parent_path(); }

// Every first string literal argument of the named calls in the game's sources
// (framework, game, services, app): e.g. GetStringByKey("Pass", ...) gives "Pass".
std::set<std::string> literalArguments(const std::vector<std::string>& calls, int argumentIndex = 0);
// The same within one text.
void literalArgumentsIn(const std::string& text, const std::vector<std::string>& calls, int argumentIndex,
                        std::set<std::string>& out);

struct TemplateText {
  std::string file, key, where;
};
// The File and Key pairs that nodes of the UI templates carry (language labels).
std::vector<TemplateText> templateTexts();
// The values of attributes named "sprite" in the UI templates.
std::vector<std::pair<std::string, std::string>> templateSprites();

}  // namespace datatest
