#pragma once
// Named "shaders": C++ effects looked up by name ("UI/Default", "Unlit/ImageAlpha")
// that a material gives a graphic. A shader declares float and vector
// properties with defaults, and may have two stages that run on the CPU while
// the frame is built:
//  - a vertex stage that rewrites the graphic's triangles (local space), and
//  - a pixel stage, an alpha factor per point of the graphic, realised by
//    cutting every triangle into pixelDetail() x pixelDetail() smaller ones and
//    weighing each new vertex (smooth fades; hard edges belong in the vertex stage).
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Graphic;
class Material;

// Where a graphic sits while its shader runs.
struct ShadeContext {
  const Graphic* graphic = nullptr;
  Matrix localToCanvas;  // graphic's local space to its root canvas's local space (canvas units)
  Rect canvasRect;       // the root canvas's rectangle in its own local space
  Rect graphicRect;      // the graphic's rectangle in its local space
};

struct PixelInput {
  Vec3 local;   // position in the graphic's local space
  Vec2 canvas;  // position in canvas units, origin at the canvas's pivot
  Vec4 uv0;
  Color32 color;
};

class Shader {
 public:
  struct Property {
    enum class Kind { Float, Vector };
    std::string name;
    Kind kind = Kind::Float;
    float value = 0.f;
    Vec4 vector;
  };

  explicit Shader(std::string name, std::vector<Property> properties = {});
  virtual ~Shader();

  const std::string& name() const { return name_; }
  const std::vector<Property>& properties() const { return properties_; }
  const Property* property(const std::string& name) const;

  virtual void vertexStage(const Material& /*material*/, const ShadeContext& /*ctx*/,
                           std::vector<UIVertex>& /*triangles*/) const {}
  virtual int pixelDetail(const Material& /*material*/) const { return 0; }
  virtual float pixelAlpha(const Material& /*material*/, const ShadeContext& /*ctx*/, const PixelInput& /*in*/) const {
    return 1.f;
  }
  bool hasStages(const Material& m) const { return hasVertexStage() || pixelDetail(m) > 0; }
  virtual bool hasVertexStage() const { return false; }

  // The shader registry, kept for the process: registering a name again replaces it.
  static void add(std::shared_ptr<Shader> shader);
  static const Shader* find(const std::string& name);
  static const Shader* defaultUI();

 private:
  std::string name_;
  std::vector<Property> properties_;
};

}  // namespace engine
