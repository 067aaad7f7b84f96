/*
 * Draws one card and plays its turn from back to face. Create makes a card from its template under
 * the deck object and ties it to its CardInstance, which then drives the view through the drawing
 * methods. The table, its hand area and the sprites are kept once for all cards in Statics.
 * PlayFaceTurn asks CardPosManager where the card lies on the arc, so the hand must be dealt and
 * the canvas measured for the lean to fit. RegisterType makes the component and its click and drag
 * handlers known to the templates.
 */
#include "game/table/CardView.h"

#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LookupError.h"
#include "engine/core/StaticResets.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TemplateContext.h"
#include "engine/ui/TemplateProps.h"
#include "engine/ui/UiTemplate.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/SpriteManger.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UISprites.h"
#include "framework/ui/UIWidget.h"
#include "framework/ui/UiTemplateLoader.h"
#include "game/core/CardInstance.h"
#include "game/core/GameConst.h"
#include "game/table/CardPosManager.h"
#include "game/table/GameModule.h"

namespace Korvane::Quelt {

namespace {

// The links to the table are weak, so a closed table reads as null instead of dangling. The
// sprites are held strongly and stay until the reset.
struct Statics {
  engine::WeakRef<KorvaneFrame::UI::UIModuleBase> gameModule;
  engine::WeakRef<engine::RectTransform> cardAreaRect;
  // One drawable sprite per picture: 52 faces and the backs are shared by every card.
  std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> sprites;
};

Statics& statics() {
  // Built on first use, so it does not depend on the order in which static objects are set up.
  static Statics s;
  return s;
}

// One assignment drops both links and the whole sprite cache; the next card looks them up afresh.
engine::StaticReset gReset([] { statics() = Statics{}; });

std::shared_ptr<engine::Sprite> SpriteOf(const SpriteRecord& record) {
  auto& cache = statics().sprites;
  // Both parts are needed, since two textures may hold pictures of the same name.
  const std::string key = record.texture + "|" + record.name;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto sprite = KorvaneFrame::UI::UISprites::FromRecord(record);
  // Thrown before the cache is written, so a picture that failed is not remembered as an empty
  // entry.
  if (!sprite) throw engine::LookupError("card picture \"" + record.name + "\" cannot be drawn");
  cache.emplace(key, sprite);
  return sprite;
}

engine::Object* DeckObject() {
  if (!engine::Engine::hasCurrent()) return nullptr;
  return engine::Engine::current().findWithTag("CardsList");
}

}  // namespace

// ---------------------------------------------------------------------------
// The table and its hand area, shared by every card

void CardView::FindTable() {
  auto& s = statics();
  // Both links must be alive; if either is gone, both are looked up again.
  if (s.gameModule.get() && s.cardAreaRect.get()) return;
  KorvaneFrame::UI::UIModuleBase* module = nullptr;
  try {
    module = KorvaneFrame::UI::UIManager::GetInstance()->FindModule("GameModule");
  } catch (const engine::LookupError&) {
    return;  // no canvases yet, so no table either
  }
  auto* table = dynamic_cast<GameModule*>(module);
  if (!table) return;
  s.gameModule = module->weakAs(module);
  if (auto* rect = table->FindWidget("Player0HandCard#")->rectTransform()) s.cardAreaRect = rect->weakAs(rect);
}

GameModule* CardView::gameModule() { return dynamic_cast<GameModule*>(statics().gameModule.get()); }
engine::RectTransform* CardView::cardAreaRect() { return statics().cardAreaRect.get(); }

void CardView::onCreate() {
  myRect = engine::RectTransform::ensure(object());
  if (!gameModule() || !cardAreaRect()) FindTable();
}

// ---------------------------------------------------------------------------
// Drawing

void CardView::Relabel(const std::string& cardName) {
  object()->setName(cardName);
  if (myRect) myRect->setLocalPosition({0.f, 0.f, 0.f});
}

void CardView::ShowFaceSprite(const std::string& cardName) {
  if (cardImage) cardImage->setSprite(SpriteOf(SpriteManger::GetCardFaceSprite(cardName)));
}

void CardView::ShowBackSprite() {
  if (cardImage) cardImage->setSprite(SpriteOf(SpriteManger::GetCardBackSprite()));
}

void CardView::SetImageRect(bool inset) {
  if (!imageRect) return;
  // The offsets move inwards by the same amount on each side: 11 per side makes the picture 22
  // narrower and 22 lower, while 0 puts its edges back on the anchors.
  const float d = inset ? 11.f : 0.f;
  imageRect->setOffsetMin({d, d});
  imageRect->setOffsetMax({-d, -d});
}

void CardView::SetCustomBack(bool shown) {
  // The custom back and the ordinary picture exclude each other, so exactly one is switched on
  // when both exist.
  if (customObj) customObj->setActive(shown);
  if (cardImage) cardImage->object()->setActive(!shown);
  if (!shown || !customBackImage) return;
  const SpriteRecord* custom = SpriteManger::GetCustomCardBackSprite();
  // Without a chosen custom back the ordinary back is drawn in the custom image, so the card does
  // not stay blank.
  customBackImage->setSprite(SpriteOf(custom ? *custom : SpriteManger::GetCardBackSprite()));
}

void CardView::SetLight(bool on) {
  if (cardLightImage) cardLightImage->object()->setActive(on);
}

void CardView::TintPicture(CardColor color, float duration) {
  if (!cardImage) return;
  // A running tint would go on writing its own colour over the new one, even over one set at once,
  // so it has to stop first.
  if (tint_) tint_->kill();
  tint_.reset();
  const engine::Color to{color.r, color.g, color.b, color.a};
  if (duration <= 0.f)
    cardImage->setColor(to);
  else
    tint_ = engine::UiTweens::color(cardImage, to, duration);
}

// The turn of a card of the human's hand: edge-on, face shown, flat again,
// leaning as its place on the arc leans.
void CardView::PlayFaceTurn(CardInstance& turned, int index, int count) {
  auto* pos = CardPosManager::GetInstance();
  const auto slots = pos->CardsInHandPos();
  // The arc lists its places left to right while the first card lies at the right end: of 13
  // cards, index 0 takes slot 12. An index without a place leans as if at the centre.
  const int slot = count - 1 - index;
  const float x = (slot >= 0 && slot < static_cast<int>(slots.size())) ? slots[slot].x : pos->centerPos.x;
  const float a = pos->R > 0.f ? CardInstance::FaceTurnTilt(x, pos->centerPos.x, pos->R) : 0.f;

  // These timings hold only while no table is found; otherwise the table's own values replace
  // them.
  float delayTime = 0.08f, halfTime = 0.12f, firstDelayTime = 0.f;
  engine::Ease ease1 = engine::Ease::Linear, ease2 = engine::Ease::Linear;
  if (GameModule* table = gameModule()) {
    delayTime = table->delayTime;
    halfTime = table->halfTime;
    firstDelayTime = table->firstDelayTime;
    ease1 = table->ease1;
    ease2 = table->ease2;
  }

  // Two turns at once would both rotate the card, so the earlier one is ended first.
  if (showCardSeq) showCardSeq->kill();
  engine::Object* self = object();
  CardInstance* model = &turned;
  // The callbacks run later, when the object may already be destroyed. They hold a weak link and
  // check it before touching anything, the card model included.
  engine::WeakRef<engine::Object> alive = self->weak();
  auto seq = engine::Tweens::sequence();
  // Each card waits its turn: with the default 0.08, the card with index 12 starts after 0.96
  // seconds.
  seq->appendInterval(delayTime * static_cast<float>(index));
  seq->append(engine::Tweens::localRotate(self, {0.f, 90.f, a}, halfTime)->setEase(ease1)->onComplete([alive, a, model] {
    engine::Object* o = alive.get();
    if (!o) return;
    // At 90 degrees the card is edge-on, so the jump to -88 and the change of picture are barely
    // seen. From -88 the second half turns on in the same direction to 0; without the jump it
    // would swing back the way it came.
    if (auto* r = engine::RectTransform::of(o)) r->setLocalEulerAngles({0.f, -88.f, a});
    model->ShowReallyCardFace();
  }));
  if (cardImage)
    seq->join(engine::UiTweens::fade(cardImage, 1.f, halfTime + firstDelayTime)->onComplete([alive] {
      // Moving to the first place among its siblings puts the card beneath those that turned
      // before it, the same overlap that the immediate path of a resumed round builds.
      if (engine::Object* o = alive.get()) o->setAsFirstSibling();
    }));
  seq->append(engine::Tweens::localRotate(self, {0.f, 0.f, a}, halfTime)->setEase(ease2));
  seq->setTarget(self);
  showCardSeq = seq;
}

void CardView::ReturnToDeck() {
  if (myRect) {
    // Lean and scale from the table are cleared here, so the card does not carry them into its
    // next deal.
    myRect->setLocalEulerAngles({0.f, 0.f, 0.f});
    myRect->setLocalScale({1.f, 1.f, 1.f});
  }
  if (engine::Object* deck = DeckObject()) object()->setParent(deck);
}

// ---------------------------------------------------------------------------
// Making cards

ICardView* CardView::Create(CardInstance& card) {
  engine::Object* deck = DeckObject();
  // No deck object is an expected case and gives null, whereas a missing or wrong template throws.
  if (!deck) return nullptr;
  auto tpl = AssetManager::GetInstance()->GetAssetByName<engine::UiTemplate>("CardObj");
  if (!tpl) throw engine::LookupError("the card template \"CardObj\" is missing");
  engine::Object* o = tpl->instantiate(deck);
  auto* view = o->getComponent<CardView>();
  if (!view) throw engine::LookupError("the card template \"CardObj\" has no CardView");
  view->card = &card;
  if (view->myRect) view->myRect->setLocalPosition({0.f, 0.f, 0.f});
  return view;
}

void CardView::RegisterType() {
  using engine::ComponentRegistry;
  ComponentRegistry::add<CardView>("CardView", [](engine::Object* o, const pugi::xml_node& node) -> engine::Component* {
    engine::Props p(node);
    auto* v = o->addComponent<CardView>();
    // Marked as used up front, so checkAllUsed accepts the four attributes even when there is no
    // template context to resolve them.
    for (const char* attr : {"cardImage", "cardLightImage", "customObj", "customBackImage"}) p.use(attr);
    if (auto* ctx = engine::TemplateContext::current()) {
      ctx->reference<engine::Image>(o, node, "cardImage", [v](engine::Image* i) {
        v->cardImage = i;
        // Taken from the same image as cardImage, so the inset moves the very picture that is
        // drawn.
        v->imageRect = engine::RectTransform::of(i->object());
      });
      ctx->reference<engine::Image>(o, node, "cardLightImage", [v](engine::Image* i) { v->cardLightImage = i; });
      ctx->reference<engine::Object>(o, node, "customObj", [v](engine::Object* c) { v->customObj = c; });
      ctx->reference<engine::Image>(o, node, "customBackImage", [v](engine::Image* i) { v->customBackImage = i; });
    }
    p.checkAllUsed();
    return v;
  });
  // The handlers are registered under strings, which have to be kept in step by hand when a method
  // is renamed.
  ComponentRegistry::addMethod("CardView", "OnCardClick", &CardView::OnCardClick);
  ComponentRegistry::addMethod("CardView", "OnDragCardStart", &CardView::OnDragCardStart);
  ComponentRegistry::addMethod("CardView", "OnCardDrag", &CardView::OnCardDrag);
  ComponentRegistry::addMethod("CardView", "OnDragCardEnd", &CardView::OnDragCardEnd);
}

}  // namespace Korvane::Quelt
