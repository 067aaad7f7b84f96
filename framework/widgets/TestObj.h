#pragma once
// The debug switch of the table's card texts and the computer players' notes.
// Nothing in the program raises it; an object that carries TestObj is a debug
// aid and hides itself on creation while the switch is off.
#include "engine/core/Component.h"

namespace Korvane::Quelt {

class TestObj : public engine::Component {
 public:
  static bool isTestMode;

 protected:
  void onCreate() override;
};

}  // namespace Korvane::Quelt
