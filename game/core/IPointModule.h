#pragma once
// What the game core asks of the round score sheet.
namespace Korvane::Quelt {

class IPointModule {
 public:
  virtual ~IPointModule() = default;
  // A resumed match: the rows in the standing of the stored totals.
  virtual void PlayLastGameProgress() {}
  // A new game: the rows back in seat order.
  virtual void ModeChangeRevertProgress() {}
};

}  // namespace Korvane::Quelt
