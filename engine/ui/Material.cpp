/*
 * Keeps the values set on a material apart from its shader's defaults. Getters look in the
 * material's own maps first and then ask the shader, while changes to the shader or a value raise
 * the version.
 */
#include "engine/ui/Material.h"

#include "engine/ui/Shader.h"

namespace engine {

Material::Material(const Shader* shader) : shader_(shader ? shader : Shader::defaultUI()) {
  if (shader_) name_ = shader_->name();
}

std::shared_ptr<Material> Material::create(const std::string& shaderName) {
  const Shader* s = Shader::find(shaderName);
  if (!s) return nullptr;
  return std::make_shared<Material>(s);
}

const std::shared_ptr<Material>& Material::defaultUI() {
  // Built on first use and shared by all callers, so a change to it reaches every graphic drawing
  // with it.
  static const std::shared_ptr<Material> m = std::make_shared<Material>(Shader::defaultUI());
  return m;
}

// The name and the values already set stay, and apply by name under the new shader.
void Material::setShader(const Shader* shader) {
  shader_ = shader ? shader : Shader::defaultUI();
  ++version_;
}

bool Material::hasProperty(const std::string& name) const {
  return floats_.count(name) || vectors_.count(name) || (shader_ && shader_->property(name));
}

void Material::setFloat(const std::string& name, float value) {
  floats_[name] = value;
  ++version_;
}

float Material::getFloat(const std::string& name) const {
  // A set value wins even if the shader declares no such property.
  if (auto it = floats_.find(name); it != floats_.end()) return it->second;
  if (shader_)
    if (auto* p = shader_->property(name)) return p->value;
  return 0.f;
}

void Material::setVector(const std::string& name, Vec4 value) {
  vectors_[name] = value;
  ++version_;
}

Vec4 Material::getVector(const std::string& name) const {
  if (auto it = vectors_.find(name); it != vectors_.end()) return it->second;
  if (shader_)
    if (auto* p = shader_->property(name)) return p->vector;
  return {};
}

}  // namespace engine
