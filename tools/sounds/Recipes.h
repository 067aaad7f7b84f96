#pragma once
// The game's 21 sounds, in the order of its sound table, each named after the
// table entry it fills.
#include <array>

#include "tools/sounds/Synth.h"

namespace sounds {

struct Recipe {
  const char* name;
  Samples (*make)();
};

extern const std::array<Recipe, 21> kRecipes;

}  // namespace sounds
