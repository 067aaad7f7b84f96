#pragma once
// What the table screen asks of the floating toasts (the guide layer).
#include <string>

namespace Korvane::Quelt {

class ITipsManager {
 public:
  virtual ~ITipsManager() = default;
  // The text of tipsKey for showTime seconds over the table (gameTips) or the
  // dialogs; dropped while the guided game runs or another toast shows.
  virtual void ShowNormalTips(float /*showTime*/, const std::string& /*tipsKey*/, const std::string& /*extraInfo*/,
                              bool /*gameTips*/) {}
};

}  // namespace Korvane::Quelt
