#pragma once
// A texture drawn in the rectangle through a uv rectangle (no sprite, no slicing).
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture> t);
  Rect uvRect() const { return uvRect_; }
  void setUvRect(Rect r);
  std::shared_ptr<Texture> mainTexture() const override;
  void setNativeSize() override;

 protected:
  void onPopulateMesh(VertexHelper& vh) override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0.f, 0.f, 1.f, 1.f};
};

}  // namespace engine
