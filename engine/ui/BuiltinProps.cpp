/*
 * Copies template attributes onto components, with a fallback for those that are absent. Readers
 * build on each other: an image is first read as a graphic, a slider first as a selectable. Plain
 * values are set at once, while references to other components and event handlers go through the
 * current TemplateContext, which gets a callback or the event to fill in. Readers that use the
 * context therefore work only while a template is being built.
 */
#include "engine/ui/BuiltinProps.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/TemplateContext.h"
#include "engine/ui/TemplateProps.h"

namespace engine {
namespace {
TemplateContext& ctx() {
  auto* c = TemplateContext::current();
  if (!c) throw TemplateError("<code>", 0, "a template component built outside a template");
  return *c;
}
}  // namespace

void BuiltinProps::graphic(Graphic* g, const Props& p) {
  // The fallback is the component's present value, so an absent attribute leaves what a derived
  // component's constructor or earlier code has set.
  g->setColor(p.color("color", g->color()));
  g->setRaycastTarget(p.flag("raycastTarget", g->raycastTarget()));
  g->setRaycastPadding(p.vec4("raycastPadding", g->raycastPadding()));
  // Without the attribute the graphic's current material stays. An unknown shader name is reported
  // against the attribute, not passed over.
  if (p.has("material")) {
    const std::string shader = p.str("material");
    auto m = Material::create(shader);
    if (!m) p.fail("material", "no shader named \"" + shader + "\"");
    g->setMaterial(std::move(m));
  }
}

void BuiltinProps::image(Image* img, const Props& p) {
  graphic(img, p);
  // An absent sprite attribute keeps the current sprite.
  if (p.has("sprite")) img->setSprite(SpriteLibrary::find(p.str("sprite")));
  // From here on the fallbacks are fixed values, not the image's present ones: an image set to
  // Sliced in code becomes Simple again when the template names no type.
  img->setType(p.enumeration("type", Image::Type::Simple,
                             {{"Simple", Image::Type::Simple},
                              {"Sliced", Image::Type::Sliced},
                              {"Tiled", Image::Type::Tiled},
                              {"Filled", Image::Type::Filled}}));
  img->setFillMethod(p.enumeration("fillMethod", Image::FillMethod::Radial360,
                                   {{"Horizontal", Image::FillMethod::Horizontal},
                                    {"Vertical", Image::FillMethod::Vertical},
                                    {"Radial90", Image::FillMethod::Radial90},
                                    {"Radial180", Image::FillMethod::Radial180},
                                    {"Radial360", Image::FillMethod::Radial360}}));
  img->setFillOrigin(p.integer("fillOrigin", 0));
  img->setFillAmount(p.num("fillAmount", 1.f));
  img->setFillClockwise(p.flag("fillClockwise", true));
  img->setFillCenter(p.flag("fillCenter", true));
  img->setPreserveAspect(p.flag("preserveAspect", false));
  img->setPixelsPerUnitMultiplier(p.num("pixelsPerUnitMultiplier", 1.f));
  // Handed to the context to run later, not called here. The lambda holds a raw pointer, so the
  // image must still exist when it runs.
  if (p.flag("nativeSize", false)) ctx().later([img] { img->setNativeSize(); });
}

void BuiltinProps::selectable(Selectable* s, Object* o, const Props& p) {
  s->setInteractable(p.flag("interactable", true));
  s->setTransition(p.enumeration("transition", s->transition(),
                                 {{"None", Selectable::Transition::None},
                                  {"ColorTint", Selectable::Transition::ColorTint}}));
  // Changes are gathered in a copy and set once, so the selectable never sees a half-read block
  // and unnamed colours keep their values.
  Selectable::ColorBlock c = s->colors();
  c.normal = p.color("normalColor", c.normal);
  c.highlighted = p.color("highlightedColor", c.highlighted);
  c.pressed = p.color("pressedColor", c.pressed);
  c.disabled = p.color("disabledColor", c.disabled);
  c.colorMultiplier = p.num("colorMultiplier", c.colorMultiplier);
  c.fadeDuration = p.num("fadeDuration", c.fadeDuration);
  s->setColors(c);
  // The attribute is read from the node by the context, not by one of p's value readers, so p is
  // told of its use separately.
  p.use("targetGraphic");
  ctx().reference<Graphic>(o, p.node(), "targetGraphic", [s](Graphic* g) { s->setTargetGraphic(g); });
}

void BuiltinProps::slider(Slider* s, Object* o, const Props& p) {
  // Read first, so a slider takes all the attributes of a selectable, including its targetGraphic
  // reference.
  selectable(s, o, p);
  s->setDirection(p.enumeration("direction", Slider::Direction::LeftToRight,
                                {{"LeftToRight", Slider::Direction::LeftToRight},
                                 {"RightToLeft", Slider::Direction::RightToLeft},
                                 {"BottomToTop", Slider::Direction::BottomToTop},
                                 {"TopToBottom", Slider::Direction::TopToBottom}}));
  // Range and whole-number flag come before the value, so the slider has its final limits when the
  // value arrives. With minValue 10, maxValue 20 and value 15, the 15 meets the range 10..20 and
  // not the earlier one.
  s->setMinValue(p.num("minValue", 0.f));
  s->setMaxValue(p.num("maxValue", 1.f));
  s->setWholeNumbers(p.flag("wholeNumbers", false));
  // Setting the starting value must not look like a change by the user, hence the variant that
  // does not notify.
  s->setValueWithoutNotify(p.num("value", 0.f));
  p.use("fillRect");
  p.use("handleRect");
  p.use("onValueChanged");
  const pugi::xml_node& n = p.node();
  ctx().reference<RectTransform>(o, n, "fillRect", [s](RectTransform* r) { s->setFillRect(r); });
  ctx().reference<RectTransform>(o, n, "handleRect", [s](RectTransform* r) { s->setHandleRect(r); });
  ctx().bind(s->onValueChanged(), o, n, "onValueChanged");
}

void BuiltinProps::scrollRect(ScrollRect* s, Object* o, const Props& p) {
  // Every plain value here has a fixed fallback, so reading a template also resets settings made
  // earlier in code: with no elasticity attribute it becomes 0.1.
  s->setHorizontal(p.flag("horizontal", true));
  s->setVertical(p.flag("vertical", true));
  s->setMovementType(p.enumeration("movementType", ScrollRect::MovementType::Elastic,
                                   {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                    {"Elastic", ScrollRect::MovementType::Elastic},
                                    {"Clamped", ScrollRect::MovementType::Clamped}}));
  s->setElasticity(p.num("elasticity", 0.1f));
  s->setInertia(p.flag("inertia", true));
  s->setDecelerationRate(p.num("decelerationRate", 0.135f));
  // These five are handled by the context calls below; a new reference or event attribute needs
  // both an entry here and its own call.
  for (const char* a : {"content", "viewport", "horizontalScrollbar", "verticalScrollbar", "onValueChanged"}) p.use(a);
  const pugi::xml_node& n = p.node();
  ctx().reference<RectTransform>(o, n, "content", [s](RectTransform* r) { s->setContent(r); });
  ctx().reference<RectTransform>(o, n, "viewport", [s](RectTransform* r) { s->setViewport(r); });
  ctx().reference<Scrollbar>(o, n, "horizontalScrollbar", [s](Scrollbar* b) { s->setHorizontalScrollbar(b); });
  ctx().reference<Scrollbar>(o, n, "verticalScrollbar", [s](Scrollbar* b) { s->setVerticalScrollbar(b); });
  ctx().bind(s->onValueChanged(), o, n, "onValueChanged");
}

// Colour and distance fall back to the shadow's present values, but useGraphicAlpha falls back to
// true whatever it was before.
void BuiltinProps::shadow(Shadow* s, const Props& p) {
  s->setEffectColor(p.color("effectColor", s->effectColor()));
  s->setEffectDistance(p.vec2("effectDistance", s->effectDistance()));
  s->setUseGraphicAlpha(p.flag("useGraphicAlpha", true));
}

}  // namespace engine
