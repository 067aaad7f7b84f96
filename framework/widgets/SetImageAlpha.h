#pragma once
// Fades an image towards its edges: on creation gives the image on the same
// object a material of the shader "Unlit/ImageAlpha", set from the four edge
// settings and the fade's power. It acts once; later changes of the fields have
// no effect. Without the shader the image keeps its own material.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

class SetImageAlpha : public engine::Component {
 public:
  float leftX = 0.f;
  float rightX = 0.f;
  float topY = 0.f;
  float bottomY = 0.f;
  float alphaSmooth = 1.f;
  const engine::Shader* alphaShader = nullptr;

  // The component's material, made anew when there is none or it no longer uses alphaShader.
  const std::shared_ptr<engine::Material>& _Material();

 protected:
  void onCreate() override;

 private:
  std::shared_ptr<engine::Material> _materal;
};
