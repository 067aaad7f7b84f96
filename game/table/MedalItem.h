#pragma once
// A medal with a "got/goal" counter: gold with brown text when the goal is
// met, silver with slate text when not. A template may bind OnMedalClick to a
// button; no screen places one yet.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Korvane::Quelt {

class MedalItem : public engine::Component {
 public:
  // Set in the template.
  engine::RectTransform* myRect = nullptr;
  engine::CanvasGroup* myCanvasGroup = nullptr;
  engine::Text* medalText = nullptr;
  engine::RectTransform* panelPos = nullptr;
  int belongTeam = 0;
  int roundIndex = 0;
  int getNum = 0;
  int goalNum = 0;
  int panelIndex = 0;
  engine::Image* medalImage = nullptr;
  // 0 gold, 1 silver.
  std::vector<std::shared_ptr<engine::Sprite>> medalSprites;

  static constexpr engine::Color goldTextColor{133.f / 255.f, 66.f / 255.f, 0.f, 1.f};
  static constexpr engine::Color sliverTextColor{50.f / 255.f, 67.f / 255.f, 72.f / 255.f, 1.f};

  void InitMedalState(int belongTeam, int roundIndex, int getNum, int goalNum);
  // Takes the other medal's values; both turn transparent and this one stops taking touches.
  void CopyItem(MedalItem* anotherItem);
  // The text back at rest and shown again from the kept values.
  void ResetItem();
  // Back in the middle of its parent, opaque and touchable.
  void Revert();
  void OnMedalClick();

 private:
  void ShowState();
};

}  // namespace Korvane::Quelt
