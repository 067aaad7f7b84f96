#pragma once
// Templates and other resources by logical name. The asset path table maps each
// name to a resource path; it is read on the first lookup and held for the run.
// Loaded assets are kept too, one per type and path.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "framework/assets/AssetLoader.h"
#include "framework/tool/Singleton.h"

namespace Korvane::Quelt {

class AssetManager : public KorvaneFrame::Tool::Singleton<AssetManager> {
 public:
  // The resource path of a logical name; a name the table lacks throws
  // engine::LookupError. A table that failed to load (unreadable, or a name
  // that occurs twice) is reported once and holds no names.
  std::string GetAssetPathByName(const std::string& assetName);

  template <class T>
  std::shared_ptr<T> GetAssetByName(const std::string& assetName) {
    return GetAssetByPath<T>(GetAssetPathByName(assetName));
  }

  // The resource at a path, or null when no resource of that type lies there.
  template <class T>
  std::shared_ptr<T> GetAssetByPath(const std::string& assetPath) {
    auto key = std::make_pair(std::type_index(typeid(T)), assetPath);
    if (auto it = loaded_.find(key); it != loaded_.end()) return std::static_pointer_cast<T>(it->second);
    std::shared_ptr<T> asset = AssetLoader<T>::Load(assetPath);
    if (asset) loaded_.emplace(key, asset);
    return asset;
  }

  // Absent until the first lookup.
  std::optional<std::unordered_map<std::string, std::string>> assetPathDictionary;

 private:
  friend class KorvaneFrame::Tool::Singleton<AssetManager>;
  AssetManager() = default;
  void LoadAssetPathDictionary();

  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> loaded_;
};

}  // namespace Korvane::Quelt
