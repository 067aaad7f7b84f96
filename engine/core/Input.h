#pragma once
// Raw input of one frame as the backend (or a test) delivered it. The UI event
// system turns pointer events into presses, clicks and drags.
#include <vector>

#include "engine/core/Transform.h"

namespace engine {

enum class Key { Back, Other };

struct PointerEvent {
  enum class Type { Down, Move, Up };
  Type type = Type::Down;
  int pointerId = 0;
  Vec2 position;  // screen pixels, origin bottom left
};

class Input {
 public:
  void pushPointer(PointerEvent e) { pointers_.push_back(e); }
  void pushKey(Key k) {
    if (k == Key::Back) backKey_ = true;
  }
  // Whether the back key (Escape, Backspace, the phone's back) went down this frame.
  bool backKeyDown() const { return backKeyThisFrame_; }
  // Events pushed and not yet taken by a frame.
  bool hasPending() const { return !pointers_.empty() || backKey_; }
  const std::vector<PointerEvent>& pointerEvents() const { return pointersThisFrame_; }
  bool multiTouchEnabled() const { return multiTouch_; }
  void setMultiTouchEnabled(bool on) { multiTouch_ = on; }

  // Engine: moves what arrived since the last frame into this frame.
  void beginFrame() {
    backKeyThisFrame_ = backKey_;
    backKey_ = false;
    pointersThisFrame_.swap(pointers_);
    pointers_.clear();
  }

 private:
  bool backKey_ = false;
  bool backKeyThisFrame_ = false;
  bool multiTouch_ = true;
  std::vector<PointerEvent> pointers_;
  std::vector<PointerEvent> pointersThisFrame_;
};

}  // namespace engine
