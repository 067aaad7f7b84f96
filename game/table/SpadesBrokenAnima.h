#pragma once
// The trump-broken banner ("SBroke", under the table screen): the trump's suit
// picture and the caption "<suit> TRUMP" show through their views, a crack
// runs over the picture and the caption turns to "<suit> BROKEN", and the
// views hide again. The template binds ChangeImage to the end of a show and
// OnFadeFinish to the end of a hide. During the guided game's trump-broken
// step the fade opens that step's window instead; the banner then goes when
// its life ends (2.4 s, or when it is killed). A tap during the human's turn
// hurries the fade, which runs once per banner.
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "framework/tool/DelayManager.h"
#include "game/core/GameTypes.h"

namespace engine {
class Image;
class RectTransform;
class View;
}  // namespace engine

namespace Korvane::Quelt {

class SpadesBrokenAnima : public engine::Component {
 public:
  // Set in the template: the banner, its views, the crack, the whole suit
  // picture and the two halves of the caption.
  engine::RectTransform* myRect = nullptr;
  std::vector<engine::View*> viewList;
  engine::Image* brokenImage = nullptr;
  engine::Image* spadeImage = nullptr;
  engine::Image* leftImage = nullptr;
  engine::Image* rightImage = nullptr;

  CardSuit trumpSuit = CardSuit::Spade;
  // The pending fade that ChangeImage schedules.
  DelayManager::Handle delayFun;
  engine::Sequence::Ptr brokenSeq;

  // 0.2 s later the crack fades in and the caption breaks; 0.6 s after that, FadeAnime.
  void ChangeImage();
  // Hides the banner's views ("SpadeAnime" of "WidgetAnime"), or opens the guide's step window.
  void FadeAnime();
  void OnFadeFinish();

 protected:
  void onFirstFrame() override;
  void onUpdate() override;

 private:
  bool faded_ = false;
};

}  // namespace Korvane::Quelt
