#pragma once
// What the game core asks of the round score sheet.
namespace Korvane::Quelt {

class IPointModule {
 public:
  virtual ~IPointModule() = default;
  virtual void PlayLastGameProgress() {}
};

}  // namespace Korvane::Quelt
