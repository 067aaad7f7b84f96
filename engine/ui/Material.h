#pragma once
// A material: a shader and the values of its float and vector properties,
// plus a render queue kept for the game's bookkeeping. Graphics share
// materials through std::shared_ptr; a change bumps the version so that
// graphics using it redraw.
#include <map>
#include <memory>
#include <string>

#include "engine/ui/Geometry.h"

namespace engine {

class Shader;

class Material {
 public:
  explicit Material(const Shader* shader);
  // A material of the named shader; null when no shader has that name.
  static std::shared_ptr<Material> create(const std::string& shaderName);
  // The material graphics draw with when they have none of their own.
  static const std::shared_ptr<Material>& defaultUI();

  const Shader* shader() const { return shader_; }
  void setShader(const Shader* shader);
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  bool hasProperty(const std::string& name) const;
  void setFloat(const std::string& name, float value);
  // The value set, else the shader's default, else 0.
  float getFloat(const std::string& name) const;
  void setVector(const std::string& name, Vec4 value);
  Vec4 getVector(const std::string& name) const;

  int renderQueue() const { return renderQueue_; }
  void setRenderQueue(int q) { renderQueue_ = q; }
  unsigned version() const { return version_; }

 private:
  const Shader* shader_;
  std::string name_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vec4, std::less<>> vectors_;
  int renderQueue_ = 3000;
  unsigned version_ = 1;
};

}  // namespace engine
