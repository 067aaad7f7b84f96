/*
 * Keeps a process-wide table of shaders by name, filled with the built-in ones on first use and
 * extended through add. find and defaultUI hand out plain pointers while the table holds shared
 * ownership.
 */
#include "engine/ui/Shader.h"

#include <unordered_map>

#include "engine/ui/ImageAlphaShader.h"
#include "engine/ui/SpotlightShader.h"

namespace engine {
namespace {
std::unordered_map<std::string, std::shared_ptr<Shader>>& registry() {
  // A local static is built on the first call, so code that registers shaders during static
  // initialization finds it ready.
  static std::unordered_map<std::string, std::shared_ptr<Shader>> shaders = [] {
    std::unordered_map<std::string, std::shared_ptr<Shader>> m;
    m["UI/Default"] = std::make_shared<Shader>("UI/Default");
    m[ImageAlphaShader::kName] = std::make_shared<ImageAlphaShader>();
    m[SpotlightShader::kName] = std::make_shared<SpotlightShader>();
    return m;
  }();
  return shaders;
}
}  // namespace

Shader::Shader(std::string name, std::vector<Property> properties)
    : name_(std::move(name)), properties_(std::move(properties)) {}
Shader::~Shader() = default;

const Shader::Property* Shader::property(const std::string& name) const {
  for (auto& p : properties_)
    if (p.name == name) return &p;
  return nullptr;
}

void Shader::add(std::shared_ptr<Shader> shader) {
  if (!shader) return;
  auto name = shader->name();
  // Replacing a name releases the table's hold on the old shader, so pointers from find may end
  // with it.
  registry()[name] = std::move(shader);
}

const Shader* Shader::find(const std::string& name) {
  auto& r = registry();
  auto it = r.find(name);
  return it == r.end() ? nullptr : it->second.get();
}

const Shader* Shader::defaultUI() { return find("UI/Default"); }

}  // namespace engine
