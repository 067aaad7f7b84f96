#pragma once
// Seedable random numbers with the ranges the game expects: integers with the
// upper bound excluded, floats with both ends included. The same seed gives the
// same sequence on every machine (no std distributions involved).
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint32_t seed = 0x51A7u) { setSeed(seed); }
  void setSeed(uint32_t seed);
  uint32_t seed() const { return seed_; }

  uint32_t next();                         // 32 random bits
  int range(int minInclusive, int maxExclusive);  // returns min when max <= min
  float range(float minInclusive, float maxInclusive);
  float value();                           // 0..1, both included

 private:
  uint32_t seed_ = 0;
  uint32_t s_[4] = {};
};

}  // namespace engine
