#pragma once
// Placeholder: the positions and tilts of every hand layout. Nothing is laid
// out until the hand layout exists.
#include "framework/tool/Singleton.h"
#include "game/core/ICardPosManager.h"

namespace Korvane::Quelt {

class CardPosManager : public KorvaneFrame::Tool::Singleton<CardPosManager>, public ICardPosManager {
 public:
  void SetXYA() override {}

 private:
  friend class KorvaneFrame::Tool::Singleton<CardPosManager>;
  CardPosManager() = default;
};

}  // namespace Korvane::Quelt
