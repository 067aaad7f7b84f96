/*
 * Shows a fine on a player's nil badge for about three seconds, then destroys its own object. The
 * call sets everything up at once, and the end of the sequence does the clean-up.
 */
#include "game/table/NilFinesText.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/LookupError.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameLinks.h"

namespace Korvane::Quelt {

void NilFinesText::InitAndShowAnime(int point, int playerId, Action callBack) {
  if (!myRect || !nilText || !myCanvasGroup)
    throw engine::LookupError("NilFinesText: the template sets no myRect, nilText or myCanvasGroup");
  const std::string badge = "CallNilFlag" + std::to_string(playerId) + "#";
  engine::Object* flag = GameLinks::gameModule().FindWidgetObject(badge);
  if (!flag) throw engine::LookupError("NilFinesText: the table has no widget \"" + badge + "\"");
  // Attached to the badge first, since the anchored position is relative to the parent.
  myRect->object()->setParent(flag);
  myRect->setAnchoredPosition(targetPos);
  nilText->setText(std::to_string(point));

  // It waits out the trick's collection, transparent as the template leaves it.
  engine::WeakRef<engine::Object> self = object()->weak();
  auto seq = engine::Sequence::create();
  // The whole run takes 1.5 + 1 + 0.4 = 2.9 s and ends at alpha 0.4, not 0.
  seq->appendInterval(1.5f);
  seq->append(engine::UiTweens::fade(myCanvasGroup, 1.f, 1.f));
  seq->append(engine::UiTweens::fade(myCanvasGroup, 0.4f, 0.4f));
  seq->setTarget(this);
  // The callback runs even if the object is already gone; only the destruction depends on the weak
  // reference.
  seq->onKill([self, callBack] {
    if (callBack) callBack();
    if (engine::Object* o = self.get()) o->engine().destroy(o);
  });
}

}  // namespace Korvane::Quelt
