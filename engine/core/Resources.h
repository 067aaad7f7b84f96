#pragma once
// Resources by path: a list of root folders (authored data, then generated art
// and sound) searched in order. Names are given without extension, as the game
// names them ("Data/local_spades_config").
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Resources {
 public:
  Resources();
  void setRoots(std::vector<std::filesystem::path> roots) { roots_ = std::move(roots); }
  void addRoot(const std::filesystem::path& root) { roots_.push_back(root); }
  const std::vector<std::filesystem::path>& roots() const { return roots_; }

  // The file for a resource name: the name itself, or with one of the
  // extensions, in the first root that has it.
  std::optional<std::filesystem::path> find(const std::string& name,
                                            const std::vector<std::string>& extensions = {}) const;
  // A text resource (.txt, .json, .xml, .bytes or as named).
  std::optional<std::string> loadText(const std::string& name) const;

 private:
  std::vector<std::filesystem::path> roots_;
};

}  // namespace engine
