/*
 * Plays the experience effect from creation to its own destruction. Creation starts the panel's
 * fade and stores the target position, which the first frame needs to build a flight path for each
 * light. The lights then run independent sequences, and those from index 4 on also hide the panel
 * and destroy the effect. Both stored tweens exist so that a tap can complete them early, which
 * goes through the same ending.
 */
#include "game/table/GetExpSmall.h"

#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidget.h"
#include "framework/widgets/Utils.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

namespace {

engine::CanvasGroup* ExpPanel(GameModule* table) {
  // A missing table or canvas group throws, so callers use the result unchecked.
  auto* group = table ? table->FindWidget("PlayerExpPanel#")->MyCanvasGroup() : nullptr;
  if (!group) throw engine::LookupError("GetExpSmall: no canvas group on the table's \"PlayerExpPanel#\"");
  return group;
}

}  // namespace

GameModule* GetExpSmall::gameModule() {
  // Only a successful lookup is kept; after a failed one the next call searches again.
  if (!gameModule_)
    gameModule_ = dynamic_cast<GameModule*>(KorvaneFrame::UI::UIManager::GetInstance()->FindModule("GameModule"));
  return gameModule_;
}

void GetExpSmall::HideExpPanel() { ExpPanel(gameModule())->setAlpha(0.f); }

void GetExpSmall::onCreate() {
  expAnimeSeq = engine::UiTweens::fade(ExpPanel(gameModule()), 1.f, 0.3f);
  auto* mark = gameModule()->FindWidget("LvlPos#")->rectTransform();
  if (!mark) throw engine::LookupError("GetExpSmall: the table's \"LvlPos#\" has no rect");
  targetPos = mark->position();
}

void GetExpSmall::onFirstFrame() {
  if (SoundManager::instance) SoundManager::instance->PlaySound(SoundType::GetExp);
  if (textInfo) {
    engine::Tweens::localMove(textInfo->object(), {0.f, 50.f, 0.f}, 1.f);
    // The text may be destroyed before the 1.57 s fade ends, so the callback holds a weak
    // reference and skips the fade-out.
    engine::WeakRef<engine::Component> text = textInfo->weak();
    engine::UiTweens::fade(textInfo, 1.f, 1.57f)->onComplete([text] {
      if (auto* t = dynamic_cast<engine::Text*>(text.get())) engine::UiTweens::fade(t, 0.f, 0.33f);
    });
  }
  auto& random = engine().random();
  engine::WeakRef<GetExpSmall> self = weakAs(this);
  for (size_t i = 0; i < lightArray.size(); ++i) {
    engine::Object* light = lightArray[i];
    auto* rect = light ? engine::RectTransform::of(light) : nullptr;
    if (!rect) continue;
    const std::vector<engine::Vec3> path = CalMovePath(rect->position(), targetPos);
    const int h = random.range(8, 14);
    float d = random.range(0.5f, 0.85f);
    const int v = random.range(3, 5);
    const float w = random.range(0.3f, 0.4f);
    // Index 4 always gets the longest rise. Its sequence lasts 0.85 + w + 0.6 + 0.2 s, so between
    // 1.95 and 2.05 s.
    if (i == 4) d = 0.85f;
    engine::Tweens::punchScale(light, {0.6f, 0.6f, 0.6f}, 2.2f, v, 0.f);
    auto seq = engine::Tweens::sequence();
    seq->append(engine::Tweens::localMoveY(light, static_cast<float>(h), d, true));
    seq->appendInterval(w);
    // Shrinking, flight and fading share the same 0.6 s: the joins attach to this append, so it
    // has to come first.
    seq->append(engine::Tweens::scale(light, 0.3f, 0.6f)->setEase(engine::Ease::InSine));
    seq->join(engine::UiTweens::path(rect, path, 0.6f)->setEase(engine::Ease::InSine));
    if (auto* image = light->getComponent<engine::Image>())
      seq->join(engine::UiTweens::fade(image, 0.f, 0.6f)->setEase(engine::Ease::InExpo));
    seq->appendInterval(0.2f);
    seq->setTarget(light);
    engine::WeakRef<engine::Object> lightAlive = light->weak();
    const bool ends = i > 3;
    // Light and effect can each be gone by now, hence the weak references. The light is destroyed
    // through its own engine, without needing the effect.
    seq->onComplete([self, lightAlive, ends] {
      if (engine::Object* l = lightAlive.get()) l->engine().destroy(l);
      if (!ends) return;
      if (GetExpSmall* e = self.get()) {
        e->HideExpPanel();
        e->engine().destroy(e->object());
      }
    });
    if (i == 4) lastAnimeSeq = seq;
  }
}

void GetExpSmall::onUpdate() {
  bool tapped = false;
  for (const engine::PointerEvent& e : engine().input().pointerEvents())
    tapped = tapped || (e.type == engine::PointerEvent::Type::Down && e.pointerId == 0);
  if (!tapped) return;
  // The fade is completed before the panel is hidden; still running, it would raise the alpha
  // again.
  if (expAnimeSeq) expAnimeSeq->complete();
  HideExpPanel();
  // Completing runs the callback of light 4, which destroys this object, so nothing may follow
  // that uses it.
  if (lastAnimeSeq) lastAnimeSeq->complete();
}

std::vector<engine::Vec3> GetExpSmall::CalMovePath(engine::Vec3 startPos, engine::Vec3 endPos) {
  // Also moves the effect itself, so it ends up at the start point of the last call.
  if (auto* rect = engine::RectTransform::of(object())) rect->setPosition(startPos);
  return Utils::CalMovePath(startPos, endPos);
}

}  // namespace Korvane::Quelt
