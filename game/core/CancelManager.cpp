#include "game/core/CancelManager.h"

namespace Korvane::Quelt {

void CancelManager::AddItem(const CancelInit& item, bool /*save*/) { cancelStack.push_back(item); }
void CancelManager::Clear() { cancelStack.clear(); }

}  // namespace Korvane::Quelt
