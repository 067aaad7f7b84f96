#pragma once
// One of the fifty-two cards: its identity (suit, number 2..14, the ace 14),
// its place in the running suit order, and its strength for each possible led
// suit under the current trump. The deck makes the cards once and relabels
// them at a new match; hands, kitty and trick only hold pointers to them.
// What the card looks like is its view's business (ICardView); this class
// decides which face, back and tint it shows.
#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "game/core/GameTypes.h"
#include "game/core/ICardView.h"

namespace Korvane::Quelt {

class PlayerInfo;

class CardInstance {
 public:
  // The grey of a trick card that is not the best one; the best is white.
  static constexpr CardColor normalColor{0.6901961f, 0.6901961f, 0.6901961f, 1.f};
  static constexpr CardColor whiteColor{1.f, 1.f, 1.f, 1.f};

  CardInstance() = default;
  CardInstance(CardSuit suit, int number) : cardSuit(suit), number(number) {}

  PlayerInfo* owner = nullptr;  // none for the kitty cards
  CardSuit cardSuit = CardSuit::Spade;
  // 13 x (position of the suit in the running order) + (14 - number).
  int indexInCardsList = 0;
  int indexInHand = 0;
  int number = 2;
  // Strength by led suit (indexed by CardSuit); all 0 until InitCardValue.
  std::array<int, 4> cardValue{};
  engine::Vec2 defaultPos;
  engine::Vec3 defaultAngle;
  bool isShowingCardFace = false;
  engine::Vec2 normalPos;
  bool isShaking = false;
  bool cardMove = false;

  ICardView* view = nullptr;

  // "s14", "h10", "d2".
  std::string name() const;
  static std::string NameOf(CardSuit suit, int number);

  // Strength per led suit under the current trump (GameController.trumpSuit).
  void InitCardValue();
  int CardValueFor(CardSuit ledSuit) const { return cardValue[ToInt(ledSuit)]; }
  bool Equals(const CardInstance& anotherCard) const;

  // Display.
  void ShowReallyCardFace();
  void BackBackCardFace();
  void SetImageRect(bool showSmallCard);
  void SetMaxCardColor(bool isCancel);
  void SetNormalCardColor(bool isCancel);
  void ShowReallyCardFaceAnime(int index, int Count);
  // The exchange hint: lifted 40 units and lit; the end puts it back (normalPos).
  void SetCardHint();
  void SetEndHint();
  // The tilt in degrees of a card at x on the human's arc of radius R around centerX.
  static float FaceTurnTilt(float x, float centerX, float R);
};

}  // namespace Korvane::Quelt
