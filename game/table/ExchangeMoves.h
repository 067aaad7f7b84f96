#pragma once
// The pieces the exchanges' animations are built from: where a list of cards
// lies at a seat, a card taken under another hand area, the flip of a closed
// side card, and the turn-over that shows a card's face or back halfway. The
// kitty exchange and a computer winner's 3-5-8 exchange (SimpleAI) and the
// human's 3-5-8 exchange (RewardSwapModule) compose their sequences from them.
// Cards without a view (model-only runs) are skipped: nothing moves.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundType.h"
#include "game/core/GameTypes.h"

namespace engine {
class Object;
class RectTransform;
class Sequence;
}  // namespace engine

namespace Korvane::Quelt {

class CardInstance;
class PlayerInfo;

class ExchangeMoves {
 public:
  using Cards = std::vector<CardInstance*>;
  using Positions = std::vector<engine::Vec3>;

  // Whether the round is on a table screen (else the exchanges change the model at once).
  static bool OnTable();
  static engine::Object* ObjectOf(const CardInstance* card);
  static engine::RectTransform* RectOf(const CardInstance* card);

  // The present cards in the hand order of the chosen hand model.
  static Cards InHandOrder(const Cards& cards);
  // The present cards of the slots, in slot order.
  static Cards Present(const Cards& slots);
  // Where each card of the list lies at the player's seat: on the human's arc
  // the i-th of n at the arc's position n-1-i, in a side seat's column the
  // i-th at position i. One entry per card, in the list's order.
  static Positions PlacesAt(const PlayerInfo& player, const Cards& cards);
  // The arc's tilt at a position of the human's hand.
  static engine::Vec3 ArcAngle(engine::Vec3 place);
  // A closed side card's angle: (0, 0, -90) at seat 1, (0, 0, 90) at seat 3.
  static engine::Vec3 SideAngle(SeatNumber seat);

  // The card under the player's hand area where it stands on screen, first or
  // last among the cards there.
  static void ToArea(CardInstance* card, const PlayerInfo& player, bool first);
  // 0.4 s moves of the card to an anchored position and to an angle; null without a view.
  static engine::TweenPtr MoveTo(CardInstance* card, engine::Vec3 place, float seconds = 0.4f);
  static engine::TweenPtr TurnTo(CardInstance* card, engine::Vec3 angle, float seconds = 0.4f);
  // The width squeezes to 0.2 in 0.2 s and comes back in 0.2 s.
  static engine::TweenPtr Flip(CardInstance* card);
  // Turns to `edge` in 0.2 s, stands at `turned`, shows its face (or its back)
  // and turns to `to` in 0.2 s.
  static engine::TweenPtr TurnOver(CardInstance* card, engine::Vec3 edge, engine::Vec3 turned, engine::Vec3 to,
                                   bool showFace);
  // The buried cards under the deck: upright, at scale 1, at its origin, untinted.
  static void ToDeck(const Cards& buried);
  // Joins the tween to the sequence's last step; nothing for no tween.
  static void Join(engine::Sequence& seq, engine::TweenPtr tween);
  // Stops whatever sounds and plays the sound.
  static void PlaySound(SoundType type);
};

}  // namespace Korvane::Quelt
