/*
 * Gathers the names used by the game's C++ code and UI templates, without building or running
 * either. Source files are read whole and matched with a regular expression for string literals in
 * calls, while template files are parsed as XML and walked node by node. Source literals end in
 * one sorted set, so repeats merge; template results keep each occurrence with its file's path. A
 * directory that does not exist adds nothing.
 */
#include "data/DataScan.h"

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace fs = std::filesystem;

namespace datatest {

// Adds to out without clearing it, so one set can collect over many texts. A call counts when its
// argument at argumentIndex starts with a literal: with index 0, GetStringByKey(key, "Not Found")
// adds nothing.
void literalArgumentsIn(const std::string& text, const std::vector<std::string>& calls, int argumentIndex,
                        std::set<std::string>& out) {
  std::string alternatives;
  for (const auto& c : calls) alternatives += (alternatives.empty() ? "" : "|") + c;
  // call( [argument,]{index} "literal"; an argument may hold one level of parentheses.
  std::string skip;
  // Each repeat consumes one argument with its comma, so index 1 steps over "float(2.5), " and
  // lands on the literal after it.
  for (int i = 0; i < argumentIndex; ++i) skip += R"([^,()]*(?:\([^()]*\))?[^,()]*,\s*)";
  // The names go into the pattern unescaped. The word boundary and the required parenthesis stop a
  // name from matching inside a longer one.
  std::regex call("\\b(?:" + alternatives + ")(?:<[^>]*>)?\\(\\s*" + skip + "\"([^\"]*)\"");
  for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) out.insert((*it)[1].str());
}

std::set<std::string> literalArguments(const std::vector<std::string>& calls, int argumentIndex) {
  std::set<std::string> out;
  for (const char* dir : {"framework", "game", "services", "app"}) {
    fs::path root = sourceRoot() / dir;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
      auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream ss;
      ss << in.rdbuf();
      literalArgumentsIn(ss.str(), calls, argumentIndex, out);
    }
  }
  return out;
}

namespace {
template <class F>
void eachTemplateNode(F&& f) {
  fs::path root = sourceRoot() / "resources" / "UI";
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return;
  for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
    if (entry.path().extension() != ".xml") continue;
    pugi::xml_document doc;
    if (!doc.load_file(entry.path().c_str())) continue;
    std::string where = fs::relative(entry.path(), root).string();
    for (pugi::xpath_node n : doc.select_nodes("//*")) f(n.node(), where);
  }
}
}  // namespace

std::vector<TemplateText> templateTexts() {
  std::vector<TemplateText> out;
  eachTemplateNode([&](const pugi::xml_node& n, const std::string& where) {
    auto file = n.attribute("File"), key = n.attribute("Key");
    if (file && key) out.push_back({file.value(), key.value(), where});
  });
  return out;
}

std::vector<std::pair<std::string, std::string>> templateSprites() {
  std::vector<std::pair<std::string, std::string>> out;
  eachTemplateNode([&](const pugi::xml_node& n, const std::string& where) {
    // An empty sprite value is left out.
    for (auto a : n.attributes())
      if (std::string(a.name()) == "sprite" && *a.value()) out.emplace_back(a.value(), where);
  });
  return out;
}

}  // namespace datatest
