#pragma once
// The lines of a text mesh read as a quad list (four vertices per character,
// top left first). A line ends where the next character starts further left
// than the current one: the text wrapped or broke there.
#include <vector>

#include "engine/ui/VertexHelper.h"

namespace RVK {

struct LineRun {
  int firstChar = 0;
  int charCount = 0;
  float top = 0.f;     // greatest y of the characters' top left vertices
  float bottom = 0.f;  // least y of their bottom right vertices

  float height() const { return top - bottom; }
  // Where y lies between bottom (0) and top (1); 0 on a line without height.
  float fraction(float y) const { return height() > 0.f ? (y - bottom) / height() : 0.f; }

  static std::vector<LineRun> Split(const std::vector<engine::UIVertex>& quads);
};

}  // namespace RVK
