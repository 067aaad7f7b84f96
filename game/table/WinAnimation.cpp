/*
 * Swaps the centre picture by index, and raises a LookupError before anything changes when the
 * image is unset or the index is out of range.
 */
#include "game/table/WinAnimation.h"

#include <string>

#include "engine/core/LookupError.h"
#include "engine/ui/Image.h"

namespace Korvane::Quelt {

void WinAnimation::SetCenterImage(int index) {
  if (!centerImage) throw engine::LookupError("WinAnimation: the template sets no centerImage");
  // With three sprites 0 to 2 pass, while -1 and 3 throw.
  if (index < 0 || index >= static_cast<int>(centerSprites.size()))
    throw engine::LookupError("WinAnimation: no centre picture " + std::to_string(index) + " of " +
                              std::to_string(centerSprites.size()));
  centerImage->setSprite(centerSprites[static_cast<size_t>(index)]);
  centerImage->setNativeSize();
}

}  // namespace Korvane::Quelt
