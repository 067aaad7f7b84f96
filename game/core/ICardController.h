#pragma once
// What the game core asks of the hand dealing and sorting service.
namespace Korvane::Quelt {

class ICardController {
 public:
  virtual ~ICardController() = default;
  virtual void GiveCardsEachPlayer() {}
  virtual void GiveCardsOrderInHandLeft() {}
  virtual void GiveCardsOrderInHandRight() {}
};

}  // namespace Korvane::Quelt
