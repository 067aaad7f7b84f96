#pragma once
// Builds the UI part of a frame: walks every canvas layer in drawing order,
// brings each graphic's mesh up to date, runs its shader's stages, and turns it
// into screen-space triangles (SDL's pixel convention: origin top left),
// batched by texture and clip rectangle. The SDL backend and the headless
// backend draw the same list, so the PNG of a headless run is the window's frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Geometry.h"

namespace engine {

class Canvas;
class Graphic;
class Texture;

// Laid out like SDL_Vertex, so the backend hands the array over as it is.
struct DrawVertex {
  float x, y;
  uint8_t r, g, b, a;
  float u, v;
};

struct DrawCommand {
  std::shared_ptr<Texture> texture;
  unsigned textureVersion = 0;  // the texture's version when the list was built
  int firstVertex = 0;
  int vertexCount = 0;
  int firstIndex = 0;  // indices count from the command's first vertex, three per triangle
  int indexCount = 0;
  bool clipped = false;
  int clipX = 0, clipY = 0, clipW = 0, clipH = 0;  // pixels, origin top left
};

// Indexed, so that SDL's software renderer sees the quads (two triangles sharing
// an edge) and copies them as rectangles.
struct DrawList {
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  std::vector<DrawCommand> commands;
  int width = 0, height = 0;
  void clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
  // The same picture: same size, geometry, textures (and their versions) and clips.
  bool sameAs(const DrawList& other) const;
};

// A graphic in drawing order, with what its ancestors add.
struct DrawItem {
  Graphic* graphic = nullptr;
  Canvas* layer = nullptr;
  Matrix world;  // the graphic's object to world
  float alpha = 1.f;  // canvas groups above it
  bool clipped = false;
  Rect clip;  // screen pixels, origin bottom left
};

class UiRenderer {
 public:
  // The graphics of every layer, bottom first.
  static std::vector<DrawItem> drawOrder();
  // The frame's triangles for a screen of the given size.
  static void build(DrawList& out, int screenWidth, int screenHeight);
};

}  // namespace engine
