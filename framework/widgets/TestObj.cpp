/*
 * Copies a static flag into the object's active state once, so changing the flag later leaves
 * existing objects alone.
 */
#include "framework/widgets/TestObj.h"

#include "engine/core/Object.h"
#include "engine/core/StaticResets.h"

namespace Korvane::Quelt {

bool TestObj::isTestMode = false;

namespace {
const engine::StaticReset resetTestMode([] { TestObj::isTestMode = false; });
}  // namespace

void TestObj::onCreate() { object()->setActive(isTestMode); }

}  // namespace Korvane::Quelt
