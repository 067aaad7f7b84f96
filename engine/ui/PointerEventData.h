#pragma once
// What a pointer handler learns about the touch: where it is now, where it went
// down, how far it moved this frame, and which objects took the press and the
// drag. Positions are screen pixels, origin bottom left.
#include "engine/core/Transform.h"

namespace engine {

class Object;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  // movement since the last event of this pointer
  Object* pointerEnter = nullptr;          // object under the pointer (the hit graphic's object)
  Object* pointerPress = nullptr;          // object that took the press
  Object* pointerDrag = nullptr;           // object that takes the drag
  Object* pointerPressRaycast = nullptr;   // object hit when the pointer went down
  Object* pointerCurrentRaycast = nullptr; // object hit now
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  bool releasedThisFrame = false;  // the pointer went up in this event
  int clickCount = 0;
  bool used = false;

  void use() { used = true; }
};

}  // namespace engine
