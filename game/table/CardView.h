#pragma once
// The scene object of one card: the template "CardObj", made under the deck
// object tagged "CardsList". The card model (CardInstance) decides which face,
// back and tint it shows; this component draws it: the picture with its face
// or back sprite, the inset or flush picture rectangle, the custom back, the
// highlight, tints, and the face-turn of the human's hand. It also takes the
// card's pointer events, bound in the template (CardViewInput.cpp): taps,
// drags, the shake of an illegal card and the exchange hint.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/ICardView.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Korvane::Quelt {

class CardInstance;
class GameModule;

class CardView : public engine::Component, public ICardView {
 public:
  // The card's rectangle, the picture's rectangle and picture, the highlight,
  // the custom back and its picture: parts of the template.
  engine::RectTransform* myRect = nullptr;
  engine::RectTransform* imageRect = nullptr;
  engine::Image* cardImage = nullptr;
  engine::Image* cardLightImage = nullptr;
  engine::Object* customObj = nullptr;
  engine::Image* customBackImage = nullptr;

  CardInstance* card = nullptr;
  // The running face-turn.
  engine::Sequence::Ptr showCardSeq;

  // The table screen and the human's hand area, found when the first card wakes.
  static GameModule* gameModule();
  static engine::RectTransform* cardAreaRect();

  // ---- Input. Whether a card can be touched at all is the table's choice: it
  // lets the human's hand area (and the open partner hand's) take touches only
  // on his turn or in an exchange.
  // Drag lift of the picture, the release height that plays a dragged card,
  // the exchange hint's lift.
  static constexpr float kDragLift = 60.f;
  static constexpr float kPlayHeight = 190.f;
  static constexpr float kHintLift = 40.f;

  // A tap: in the deal and bidding phase the exchange selection; otherwise a
  // legal card plays (the human's own through the table, the open partner
  // hand's through the game controller) and an illegal one shakes and says why.
  void OnCardClick();
  void ClickToSelectSwapCard();
  // A drag of a legal card of the human's own hand: it follows the finger and
  // plays when released at least kPlayHeight above its resting place, else
  // springs back. Sideways movement does not count.
  void OnDragCardStart(engine::PointerEventData& e);
  void OnCardDrag(engine::PointerEventData& e);
  void OnDragCardEnd(engine::PointerEventData& e);
  // 0.3 s; a tap during a shake starts no second one.
  void DoShakeAnime();

  // ---- ICardView.
  void Relabel(const std::string& cardName) override;
  void ShowFaceSprite(const std::string& cardName) override;
  void ShowBackSprite() override;
  void SetImageRect(bool inset) override;
  void SetCustomBack(bool shown) override;
  void SetLight(bool on) override;
  void TintPicture(CardColor color, float duration) override;
  void PlayFaceTurn(CardInstance& card, int index, int count) override;
  void ReturnToDeck() override;
  void SetCardHint() override;
  void SetEndHint() override;

  // The view of a new card: "CardObj" under the deck object; null without a deck object.
  static ICardView* Create(CardInstance& card);
  // The template type "CardView": the parts by path (cardImage, cardLightImage, customObj, customBackImage).
  static void RegisterType();

 protected:
  void onCreate() override;

 private:
  static void FindTable();
  // Drawn over every other card while dragged.
  void SetDragLayer(bool on);
  void KillDragTweens();

  engine::TweenPtr tint_;
  engine::TweenPtr dragMove_, dragTurn_, dragPicture_;
};

}  // namespace Korvane::Quelt
