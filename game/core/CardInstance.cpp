#include "game/core/CardInstance.h"

#include <cmath>

#include "game/core/GameConst.h"
#include "game/core/GameController.h"

namespace Korvane::Quelt {

std::string CardInstance::NameOf(CardSuit suit, int number) {
  std::string name(1, SuitLetter(suit));
  name += std::to_string(number);
  return name;
}

std::string CardInstance::name() const { return NameOf(cardSuit, number); }

// Every trump beats every card of the led suit, which beats every other card;
// within a class the higher number wins.
void CardInstance::InitCardValue() {
  const CardSuit trump = GameController::GetInstance()->trumpSuit();
  for (CardSuit led : kAllSuits) {
    int v;
    if (cardSuit == trump)
      v = 100 * number + 1000000;
    else if (cardSuit == led)
      v = 100 * number + 100000;
    else
      v = 100 * number + 10000;
    cardValue[ToInt(led)] = v;
  }
}

bool CardInstance::Equals(const CardInstance& anotherCard) const {
  return cardSuit == anotherCard.cardSuit && indexInCardsList == anotherCard.indexInCardsList &&
         number == anotherCard.number;
}

void CardInstance::ShowReallyCardFace() {
  isShowingCardFace = true;
  if (!view) return;
  view->ShowFaceSprite(name());
  SetImageRect(GameConst::cardFaceIndex == 2);
  view->SetCustomBack(false);
}

// Back styles 2 and 3 (inset, custom picture) only come from a choice made
// while the app runs; the settings file keeps 0 and 1.
void CardInstance::BackBackCardFace() {
  isShowingCardFace = false;
  if (!view) return;
  view->ShowBackSprite();
  SetImageRect(GameConst::cardBackIndex == 2);
  view->SetCustomBack(GameConst::cardBackIndex == 3);
  view->SetLight(false);
}

void CardInstance::SetImageRect(bool showSmallCard) {
  if (view) view->SetImageRect(showSmallCard);
}

void CardInstance::SetMaxCardColor(bool isCancel) {
  if (view) view->TintPicture(whiteColor, isCancel ? 0.f : 0.2f);
}

void CardInstance::SetNormalCardColor(bool isCancel) {
  if (view) view->TintPicture(normalColor, isCancel ? 0.f : 0.2f);
}

void CardInstance::ShowReallyCardFaceAnime(int index, int Count) {
  isShowingCardFace = true;
  if (view) view->PlayFaceTurn(*this, index, Count);
}

void CardInstance::SetCardHint() {
  if (view) view->SetCardHint();
}

void CardInstance::SetEndHint() {
  if (view) view->SetEndHint();
}

float CardInstance::FaceTurnTilt(float x, float centerX, float R) {
  return -std::asin((x - centerX) / R) * 57.29578f;
}

}  // namespace Korvane::Quelt
