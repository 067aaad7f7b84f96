/*
 * Compares each token's number with one file-wide counter that Next raises.
 */
#include "game/core/RoundScope.h"

#include "engine/core/StaticResets.h"

namespace Korvane::Quelt {
namespace {
// Starts at 1 so that a default token, holding 0, is not alive.
uint64_t gGeneration = 1;
engine::StaticReset gReset([] { gGeneration = 1; });
}  // namespace

bool RoundScope::Token::Alive() const { return generation_ == gGeneration; }
uint64_t RoundScope::Generation() { return gGeneration; }
RoundScope::Token RoundScope::Capture() { return Token(gGeneration); }
void RoundScope::Next() { ++gGeneration; }

}  // namespace Korvane::Quelt
