#pragma once
// One cell of the avatar picker: the picture of one avatar with its ring, and,
// while the avatar is locked, a cover over the picture (filled by the part
// still locked) and a video button. A tap on the uncovered picture gives the
// avatar to the player the picker is open for; a tap on the cover says how to
// unlock it; the video button asks for a rewarded video.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class Image;
class Object;
class Sprite;
}  // namespace engine

namespace Korvane::Quelt {

class GameModule;
class HeadModule;

enum class HeadIconState { Locked = 0, Unlocked = 1, Used = 2 };

class HeadIconItem : public engine::Component {
 public:
  HeadIconState myState = HeadIconState::Locked;
  // Set in the template.
  engine::Object* adBtnObj = nullptr;
  engine::Object* headMask = nullptr;
  engine::Image* ringProgressImage = nullptr;
  engine::Image* headMaskImage = nullptr;
  // 0 the ordinary ring, 1 the ring of the avatar in use.
  std::array<std::shared_ptr<engine::Sprite>, 2> ringSprite;
  int itemIndex = 0;

  // Locked below 1 (ring filled by the progress, cover by the rest), unlocked from 1 on.
  void InitItemState(float unLockProgress);
  void SetUnlockedState();
  void SetUseState();

  // Handlers bound in the template.
  void OnHeadIconClick();
  void OnADBtnClick();
  void OnHeadMaskClick();

 private:
  void SetRing(int sprite);
  // The picker and the table, found by their module names on first use.
  HeadModule* Picker();
  GameModule* Table();

  engine::WeakRef<HeadModule> headModule;
  engine::WeakRef<GameModule> gameModule;
};

}  // namespace Korvane::Quelt
