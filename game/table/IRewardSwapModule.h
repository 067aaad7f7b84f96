#pragma once
// What a card tap asks of the 3-5-8 exchange dialog (the bidding layer): while
// an exchange waits for the human, a tapped card of his hand becomes the
// dialog's single selection, or, tapped again, is unselected.
namespace Korvane::Quelt {

class CardInstance;

class IRewardSwapModule {
 public:
  virtual ~IRewardSwapModule() = default;
  virtual void SelectSwapCard(CardInstance* /*card*/) {}
};

}  // namespace Korvane::Quelt
