/*
 * Finds the shader on creation, has _Material build a material for it, fills in the fade
 * parameters and hands it to the image.
 */
#include "framework/widgets/SetImageAlpha.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageAlphaShader.h"
#include "engine/ui/Material.h"

const std::shared_ptr<engine::Material>& SetImageAlpha::_Material() {
  if (!_materal || _materal->shader() != alphaShader) {
    _materal = std::make_shared<engine::Material>(alphaShader);
    _materal->setName(std::string(engine::ImageAlphaShader::kName) + " (" + object()->name() + ")");
  }
  return _materal;
}

void SetImageAlpha::onCreate() {
  alphaShader = engine::Shader::find(engine::ImageAlphaShader::kName);
  if (!alphaShader) return;
  auto& m = _Material();
  m->setFloat("_AlphaLX", 2.f * leftX);
  // Equals 1 - 2 * rightX: 0 gives 1 and 0.25 gives 0.5. The top works alike, while left and
  // bottom rise from 0.
  m->setFloat("_AlphaRX", 2.f * (1.f - rightX - 0.5f));
  m->setFloat("_AlphaTY", 2.f * (1.f - topY - 0.5f));
  m->setFloat("_AlphaBY", 2.f * bottomY);
  m->setFloat("_AlphaPower", alphaSmooth);
  m->setRenderQueue(3000);
  if (auto* image = getComponent<engine::Image>()) image->setMaterial(m);
}
