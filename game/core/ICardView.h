#pragma once
// The display of one card: the scene object made from the template "CardObj"
// under the deck object tagged "CardsList". CardInstance decides what the card
// shows; a view only draws it. Every hook does nothing by default, so a card
// without a view (tests, the arena, benchmarks) is a pure model.
#include <string>

namespace Korvane::Quelt {

class CardInstance;

struct CardColor {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
  bool operator==(const CardColor&) const = default;
};

class ICardView {
 public:
  virtual ~ICardView() = default;
  // The card was (re)labelled: the object takes the name and rests at local (0, 0, 0).
  virtual void Relabel(const std::string& /*cardName*/) {}
  // The picture takes the face sprite of the name in the chosen face set.
  virtual void ShowFaceSprite(const std::string& /*cardName*/) {}
  // The picture takes the card-back sprite.
  virtual void ShowBackSprite() {}
  // Inset: the picture's offsets are (11, 11) and (-11, -11) inside the card; flush: both zero.
  virtual void SetImageRect(bool /*inset*/) {}
  // Shown: the custom back object holds the back sprite and the picture object
  // is hidden; not shown: the reverse.
  virtual void SetCustomBack(bool /*shown*/) {}
  // The highlight drawn over the card.
  virtual void SetLight(bool /*on*/) {}
  // Tints the picture; a duration of 0 applies at once, else a colour tween.
  virtual void TintPicture(CardColor /*color*/, float /*duration*/) {}
  // The face-turn sequence of the card at slot index of the human's hand of
  // count slots; it calls card.ShowReallyCardFace() at its half-way turn.
  virtual void PlayFaceTurn(CardInstance& /*card*/, int /*index*/, int /*count*/) {}
  // Back into the deck object: rotation (0, 0, 0), scale (1, 1, 1), parent "CardsList".
  virtual void ReturnToDeck() {}
  // The exchange hint: the card stores its place in normalPos, lifts 40 units
  // and lights up; the end puts it back and switches the light off.
  virtual void SetCardHint() {}
  virtual void SetEndHint() {}
};

}  // namespace Korvane::Quelt
