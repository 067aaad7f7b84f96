#pragma once
// What the table screen and the dialogs ask of the floating toasts (the guide layer).
#include <string>

#include "game/core/GameTypes.h"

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
  // As ShowNormalTips under the given parent (a dialog's tips anchor), or over
  // the table when there is none.
  virtual void ShowNormalTipsWithTarget(float /*showTime*/, const std::string& /*tipsKey*/,
                                        const std::string& /*extraInfo*/, engine::Object* /*parent*/) {}
  // The symbol a toast shows for a suit (with its colour tag).
  virtual std::string SuitSymbol(CardSuit /*suit*/) const { return ""; }
};

}  // namespace Korvane::Quelt
