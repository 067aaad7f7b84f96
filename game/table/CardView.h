#pragma once
// The scene object of one card: the template "CardObj", made under the deck
// object tagged "CardsList". The card model (CardInstance) decides which face,
// back and tint it shows; this component draws it: the picture with its face
// or back sprite, the inset or flush picture rectangle, the custom back, the
// highlight, tints, and the face-turn of the human's hand. It also receives
// the card's pointer events (bound in the template) and hands them to the
// card input through its hooks.
#include <functional>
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

  // Where card input attaches: the four pointer events of the card.
  struct InputHooks {
    std::function<void(CardInstance&)> onCardClick;
    std::function<void(CardInstance&, engine::PointerEventData&)> onDragCardStart, onCardDrag, onDragCardEnd;
  };
  static void SetInputHooks(InputHooks hooks);

  void OnCardClick(engine::PointerEventData& e);
  void OnDragCardStart(engine::PointerEventData& e);
  void OnCardDrag(engine::PointerEventData& e);
  void OnDragCardEnd(engine::PointerEventData& e);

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

  // The view of a new card: "CardObj" under the deck object; null without a deck object.
  static ICardView* Create(CardInstance& card);
  // The template type "CardView": the parts by path (cardImage, cardLightImage, customObj, customBackImage).
  static void RegisterType();

 protected:
  void onCreate() override;

 private:
  static void FindTable();
  engine::TweenPtr tint_;
};

}  // namespace Korvane::Quelt
