#pragma once
// What the game core asks of the hand layout service.
namespace Korvane::Quelt {

class ICardPosManager {
 public:
  virtual ~ICardPosManager() = default;
  virtual void SetXYA() {}
};

}  // namespace Korvane::Quelt
