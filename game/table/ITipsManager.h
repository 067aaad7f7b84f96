#pragma once
// What the table screen asks of the floating toasts (the guide layer).
#include <string>

namespace engine {
class Object;
}

namespace Korvane::Quelt {

class ITipsManager {
 public:
  virtual ~ITipsManager() = default;
  // The text of tipsKey for showTime seconds over the table (gameTips) or the
  // dialogs; dropped while the guided game runs or another toast shows.
  virtual void ShowNormalTips(float /*showTime*/, const std::string& /*tipsKey*/, const std::string& /*extraInfo*/,
                              bool /*gameTips*/) {}
  // A toast over the table whose text carries the led or trump suit's symbol
  // ({0}; with isTrump the trump's as {0} and the led suit's as {1}).
  virtual void ShowCardSuitTips(float /*showTime*/, const std::string& /*tipsKey*/, bool /*isTrump*/) {}
  // The same as ShowNormalTips under `parent` (over the table when null).
  virtual void ShowNormalTipsWithTarget(float /*showTime*/, const std::string& /*tipsKey*/,
                                        const std::string& /*extraInfo*/, engine::Object* /*parent*/) {}
};

}  // namespace Korvane::Quelt
