/*
 * Expands one seed into four state words and derives every number from next(), so one draw more or
 * fewer shifts all later results for that seed.
 */
#include "engine/core/Random.h"

namespace engine {

// xoshiro128** seeded through splitmix32.
void Random::setSeed(uint32_t seed) {
  seed_ = seed;
  uint32_t z = seed;
  for (auto& s : s_) {
    z += 0x9E3779B9u;
    uint32_t x = z;
    x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
    x = (x ^ (x >> 13)) * 0xC2B2AE35u;
    s = x ^ (x >> 16);
  }
  // An all-zero state would give zero forever, since next() only shifts, rotates and xors it.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

static inline uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint32_t Random::next() {
  const uint32_t result = rotl(s_[1] * 5, 7) * 9;
  const uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 11);
  return result;
}

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The 64-bit subtraction cannot overflow on wide ranges. With span 10, limit is 4294967290 and
  // the six highest draws are redrawn.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection sampling keeps the distribution even.
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t r;
  do {
    r = next();
  } while (r >= limit);
  return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

// 24 bits fit a float exactly; dividing by 2^24 - 1 makes 1 reachable.
float Random::value() { return static_cast<float>(next() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
