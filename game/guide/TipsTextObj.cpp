/*
 * Both Init methods end in Show, which plays the sound, sets the text and builds one sequence
 * covering the toast's whole life. The toast ends either through that sequence's kill callback or
 * through onDestroy. Whichever comes first sets ended_, so TipsManager hears of the end once and
 * can open its gate for the next toast.
 */
#include "game/guide/TipsTextObj.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/TemplateContext.h"
#include "engine/ui/TemplateProps.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "game/guide/TipsManager.h"

namespace Korvane::Quelt {

void TipsTextObj::InitTips(float time, const std::string& tipsKey, const std::string& extraInfo) {
  const std::string format = LanguageService::Instance()->GetStringByKey(tipsKey, "Not Found");
  Show(time, extraInfo.empty() ? format : TipsManager::Format(format, {extraInfo}));
}

void TipsTextObj::InitCardSuitTips(float time, const std::string& cardSuitStr) { Show(time, cardSuitStr); }

void TipsTextObj::Show(float time, const std::string& text) {
  if (SoundManager::instance) SoundManager::instance->PlaySound(SoundType::Tips);
  showTime = time;
  if (tipText) tipText->setText(text);
  if (destroySeq) destroySeq->kill();
  // Held weakly because the sequence may outlive the component; the callback then finds null and
  // does nothing.
  engine::WeakRef<TipsTextObj> self = weakAs(this);
  auto seq = engine::Tweens::sequence();
  // The rise and the fade-in start together. With a showTime of 2 the toast is in place at 1.3 s,
  // stays until 3.3 s and is gone at 3.8 s. Without a canvas group both fades are left out and it
  // ends at 3.3 s.
  seq->append(engine::Tweens::localMoveY(object(), kRestY, kRiseTime));
  if (myCanvasGroup) seq->join(engine::UiTweens::fade(myCanvasGroup, 1.f, kFadeInTime));
  seq->appendInterval(showTime);
  if (myCanvasGroup) seq->append(engine::UiTweens::fade(myCanvasGroup, 0.f, kFadeOutTime));
  // The kill comes at the end, and also when the toast's dialog has been
  // switched off meanwhile: tweens go on under inactive objects, so the gate
  // is opened here and not only when the object's teardown runs.
  seq->setUpdate(true)->setTarget(object())->onKill([self] {
    TipsTextObj* t = self.get();
    if (!t || t->ended_) return;
    t->ended_ = true;
    if (TipsManager::instance) TipsManager::instance->OnTipsEnd(t);
    t->engine().destroy(t->object());
  });
  destroySeq = seq;
}

void TipsTextObj::onDestroy() {
  // Read before ended_ is overwritten: true means the object is being torn down from outside and
  // the manager has not been told yet.
  const bool live = !ended_;
  // Set before the kill, so that the kill callback returns early and does not report or destroy
  // the object a second time.
  ended_ = true;
  if (destroySeq) destroySeq->kill();
  if (live && TipsManager::instance) TipsManager::instance->OnTipsEnd(this);
}

void TipsTextObj::RegisterType() {
  using engine::ComponentRegistry;
  ComponentRegistry::add<TipsTextObj>("TipsTextObj", [](engine::Object* o, const pugi::xml_node& node) -> engine::Component* {
    engine::Props p(node);
    auto* t = o->addComponent<TipsTextObj>();
    // Both attributes are marked as used up front, since the references below are read only when a
    // template context exists and checkAllUsed would otherwise find them unused.
    for (const char* attr : {"myCanvasGroup", "tipText"}) p.use(attr);
    if (auto* ctx = engine::TemplateContext::current()) {
      ctx->reference<engine::CanvasGroup>(o, node, "myCanvasGroup", [t](engine::CanvasGroup* g) { t->myCanvasGroup = g; });
      ctx->reference<engine::Text>(o, node, "tipText", [t](engine::Text* x) { t->tipText = x; });
    }
    p.checkAllUsed();
    return t;
  });
}

}  // namespace Korvane::Quelt
