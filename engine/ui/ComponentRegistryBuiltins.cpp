// The engine's own UI components in the template registry: each factory adds
// the component, reads its properties and defers references to other objects
// and handler bindings until the whole tree exists.
#include "engine/core/BoxCollider2D.h"
#include "engine/core/Object.h"
#include "engine/ui/BuiltinProps.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Material.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/TemplateContext.h"
#include "engine/ui/TemplateProps.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

// Throws rather than returning null, so the factories below can chain calls on the result without
// a check. Only factories that defer work or bind handlers go through here; CanvasGroup's, for
// one, never asks for the context.
TemplateContext& ctx() {
  auto* c = TemplateContext::current();
  if (!c) throw TemplateError("<code>", 0, "a template component built outside a template");
  return *c;
}

// Callers such as RawImage and Text go on to read their own attributes from the same Props, and
// call checkAllUsed only after that.
void graphicProps(Graphic* g, const Props& p) { BuiltinProps::graphic(g, p); }

void selectableProps(Selectable* s, Object* o, const Props& p) { BuiltinProps::selectable(s, o, p); }

// Works for any enum that has these four enumerators, so a component with its own nested Direction
// type can share the attribute name and its spellings.
template <class D>
D directionOf(const Props& p, D def) {
  return p.enumeration("direction", def,
                       {{"LeftToRight", D::LeftToRight},
                        {"RightToLeft", D::RightToLeft},
                        {"BottomToTop", D::BottomToTop},
                        {"TopToBottom", D::TopToBottom}});
}

TextAnchor anchorOf(const Props& p, TextAnchor def) {
  return p.enumeration("alignment", def,
                       {{"UpperLeft", TextAnchor::UpperLeft},
                        {"UpperCenter", TextAnchor::UpperCenter},
                        {"UpperRight", TextAnchor::UpperRight},
                        {"MiddleLeft", TextAnchor::MiddleLeft},
                        {"MiddleCenter", TextAnchor::MiddleCenter},
                        {"MiddleRight", TextAnchor::MiddleRight},
                        {"LowerLeft", TextAnchor::LowerLeft},
                        {"LowerCenter", TextAnchor::LowerCenter},
                        {"LowerRight", TextAnchor::LowerRight}});
}

}  // namespace

// The factories share one shape: wrap the element in Props, add the component, read the
// attributes, then call checkAllUsed. That check has to stay behind the last read or use call,
// since it depends on what has been taken from the Props by then. A new attribute therefore needs
// its read, or its use call, above it.
void ComponentRegistry::registerBuiltins() {
  add<Canvas>("Canvas", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* c = o->addComponent<Canvas>();
    c->setSortingOrder(p.integer("sortingOrder", 0));
    c->setOverrideSorting(p.flag("overrideSorting", false));
    c->setReferencePixelsPerUnit(p.num("referencePixelsPerUnit", 100.f));
    p.checkAllUsed();
    return c;
  });
  add<CanvasScaler>("CanvasScaler", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* s = o->addComponent<CanvasScaler>();
    // An element without attributes gets a canvas that scales with the screen against a 1080 by
    // 1920 reference. The settings of both modes are passed on whichever mode is chosen, so
    // scaleFactor is accepted beside ScaleWithScreenSize too.
    s->setScaleMode(p.enumeration("uiScaleMode", CanvasScaler::ScaleMode::ScaleWithScreenSize,
                                  {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                                   {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}}));
    s->setReferenceResolution(p.vec2("referenceResolution", {1080.f, 1920.f}));
    s->setMatchWidthOrHeight(p.num("matchWidthOrHeight", 0.f));
    s->setConstantScaleFactor(p.num("scaleFactor", 1.f));
    s->setReferencePixelsPerUnit(p.num("referencePixelsPerUnit", 100.f));
    p.checkAllUsed();
    return s;
  });
  add<CanvasGroup>("CanvasGroup", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* g = o->addComponent<CanvasGroup>();
    g->setAlpha(p.num("alpha", 1.f));
    g->setInteractable(p.flag("interactable", true));
    g->setBlocksRaycasts(p.flag("blocksRaycasts", true));
    g->setIgnoreParentGroups(p.flag("ignoreParentGroups", false));
    p.checkAllUsed();
    return g;
  });
  add<Image>("Image", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* img = o->addComponent<Image>();
    BuiltinProps::image(img, p);
    p.checkAllUsed();
    return img;
  });
  add<RawImage>("RawImage", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* img = o->addComponent<RawImage>();
    graphicProps(img, p);
    // Guarded so that no resource is looked up when the attribute is absent; the component then
    // keeps the texture state it was created with.
    if (p.has("texture")) img->setTexture(Texture::fromResource(p.str("texture")));
    // The four numbers are handed over in the order they are written. The default 0, 0, 1, 1 is
    // set explicitly, so an absent attribute overrides whatever the component started with.
    const Vec4 uv = p.vec4("uvRect", {0.f, 0.f, 1.f, 1.f});
    img->setUvRect({uv.x, uv.y, uv.z, uv.w});
    p.checkAllUsed();
    return img;
  });
  add<Text>("Text", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* t = o->addComponent<Text>();
    graphicProps(t, p);
    std::string text = p.str("text");
    // The attribute wins over the element's body, which is read only when the attribute is absent.
    // A body of Hello with no attribute shows Hello; the same body with the attribute set to Hi
    // shows Hi.
    if (!p.has("text") && n.text()) text = n.text().get();
    t->setText(text);
    t->setFont(p.str("font", "DejaVuSans"));
    t->setFontStyle(p.enumeration("fontStyle", Text::FontStyle::Normal,
                                  {{"Normal", Text::FontStyle::Normal}, {"Bold", Text::FontStyle::Bold}}));
    t->setFontSize(p.integer("fontSize", 14));
    t->setAlignment(anchorOf(p, TextAnchor::UpperLeft));
    t->setLineSpacing(p.num("lineSpacing", 1.f));
    t->setHorizontalOverflow(p.enumeration("horizontalOverflow", Text::HorizontalWrap::Wrap,
                                           {{"Wrap", Text::HorizontalWrap::Wrap},
                                            {"Overflow", Text::HorizontalWrap::Overflow}}));
    t->setVerticalOverflow(p.enumeration("verticalOverflow", Text::VerticalWrap::Truncate,
                                         {{"Truncate", Text::VerticalWrap::Truncate},
                                          {"Overflow", Text::VerticalWrap::Overflow}}));
    // The two size limits below are stored even when bestFit is off, so code that switches it on
    // later finds the template's values, or 10 and 40 by default.
    t->setResizeTextForBestFit(p.flag("bestFit", false));
    t->setResizeTextMinSize(p.integer("minSize", 10));
    t->setResizeTextMaxSize(p.integer("maxSize", 40));
    t->setSupportRichText(p.flag("richText", true));
    p.checkAllUsed();
    return t;
  });
  add<Shadow>("Shadow", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* s = o->addComponent<Shadow>();
    BuiltinProps::shadow(s, p);
    p.checkAllUsed();
    return s;
  });
  add<BoxCollider2D>("BoxCollider2D", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* c = o->addComponent<BoxCollider2D>();
    // The fallbacks are the component's own current values, so the default offset and size are
    // decided by BoxCollider2D and not repeated here. Reading them needs the component to exist
    // first.
    c->setOffset(p.vec2("offset", c->offset()));
    c->setSize(p.vec2("size", c->size()));
    c->setIsTrigger(p.flag("isTrigger", false));
    p.checkAllUsed();
    return c;
  });
  // Both type names make the same class. isInstance tests the class and not the name, so it
  // answers yes to either name for a RectMask2D, however the component was made. This plain form
  // reads no attributes; showMaskGraphic belongs to the Mask spelling.
  add<RectMask2D>("RectMask2D");
  add<RectMask2D>("Mask", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* m = o->addComponent<RectMask2D>();
    m->setShowMaskGraphic(p.flag("showMaskGraphic", true));
    p.checkAllUsed();
    // The graphic may be listed after the mask in the template, so looking it up now could miss
    // it, and its own properties could overwrite the tint afterwards. Only the alpha changes: the
    // graphic component stays on the object and keeps its red, green and blue. An object without a
    // graphic is left alone.
    if (!m->showMaskGraphic())
      ctx().later([o] {
        if (auto* g = o->getComponent<Graphic>()) {
          Color c = g->tint();
          c.a = 0.f;
          g->setTint(c);
        }
      });
    return m;
  });
  add<Button>("Button", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* b = o->addComponent<Button>();
    selectableProps(b, o, p);
    // The binding takes the attribute from the element itself and not through the Props, so it has
    // to be marked as used by hand for checkAllUsed. The same holds for the other use calls in
    // this function.
    p.use("onClick");
    ctx().bind(b->onClick(), o, n, "onClick");
    p.checkAllUsed();
    return b;
  });
  add<ToggleGroup>("ToggleGroup", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* g = o->addComponent<ToggleGroup>();
    g->setAllowSwitchOff(p.flag("allowSwitchOff", false));
    p.checkAllUsed();
    return g;
  });
  add<Toggle>("Toggle", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* t = o->addComponent<Toggle>();
    selectableProps(t, o, p);
    // Set silently, so that building a template does not call the handler named in it. The toggle
    // has no group yet at this point; setGroup runs from the deferred reference below, with the
    // starting state already in place.
    t->setIsOnWithoutNotify(p.flag("isOn", false));
    p.use("group");
    p.use("graphic");
    p.use("onValueChanged");
    ctx().reference<Graphic>(o, n, "graphic", [t](Graphic* g) { t->setGraphic(g); });
    ctx().reference<ToggleGroup>(o, n, "group", [t](ToggleGroup* g) { t->setGroup(g); });
    ctx().bind(t->onValueChanged(), o, n, "onValueChanged");
    p.checkAllUsed();
    return t;
  });
  add<Slider>("Slider", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* s = o->addComponent<Slider>();
    // The helper gets the object as well as the Props, and the final check stays here, as in the
    // factories that read everything themselves.
    BuiltinProps::slider(s, o, p);
    p.checkAllUsed();
    return s;
  });
  add<Scrollbar>("Scrollbar", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* s = o->addComponent<Scrollbar>();
    selectableProps(s, o, p);
    s->setDirection(directionOf(p, Scrollbar::Direction::LeftToRight));
    s->setSize(p.num("size", 0.2f));
    s->setNumberOfSteps(p.integer("numberOfSteps", 0));
    // The starting value goes in after direction, size and step count, and without notice, so the
    // element's own onValueChanged handler does not hear it.
    s->setValueWithoutNotify(p.num("value", 0.f));
    p.use("handleRect");
    p.use("onValueChanged");
    ctx().reference<RectTransform>(o, n, "handleRect", [s](RectTransform* r) { s->setHandleRect(r); });
    ctx().bind(s->onValueChanged(), o, n, "onValueChanged");
    p.checkAllUsed();
    return s;
  });
  add<ScrollRect>("ScrollRect", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* s = o->addComponent<ScrollRect>();
    BuiltinProps::scrollRect(s, o, p);
    p.checkAllUsed();
    return s;
  });
  add<InputField>("InputField", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* f = o->addComponent<InputField>();
    selectableProps(f, o, p);
    f->setCharacterLimit(p.integer("characterLimit", 0));
    const std::string text = p.str("text");
    // These four are resolved from the element by the calls below, so the Props only needs to know
    // that they are expected.
    for (const char* a : {"textComponent", "placeholder", "onValueChanged", "onEndEdit"}) p.use(a);
    ctx().reference<Text>(o, n, "textComponent", [f](Text* t) { f->setTextComponent(t); });
    ctx().reference<Graphic>(o, n, "placeholder", [f](Graphic* g) { f->setPlaceholder(g); });
    // The field's text component is linked only through the deferred reference above, so the
    // starting text waits as well. It is captured by value because the local string is gone by the
    // time the action runs. Setting it without notice keeps it from reaching onValueChanged.
    ctx().later([f, text] { f->setTextWithoutNotify(text); });
    ctx().bind(f->onValueChanged(), o, n, "onValueChanged");
    ctx().bind(f->onEndEdit(), o, n, "onEndEdit");
    p.checkAllUsed();
    return f;
  });
  add<Dropdown>("Dropdown", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* d = o->addComponent<Dropdown>();
    selectableProps(d, o, p);
    std::vector<std::string> options;
    const std::string list = p.str("options");
    size_t start = 0;
    // Splits at each bar and keeps empty entries. For "A|B|" the pieces start at 0, 2 and 4; 4
    // equals the length, which the <= lets through, and substr there gives an empty third option.
    // The test for an empty list is needed because the loop would otherwise turn no text into one
    // empty option.
    while (!list.empty() && start <= list.size()) {
      const size_t bar = list.find('|', start);
      options.push_back(list.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    // The options must be in place before the value is applied, because Dropdown clamps the index
    // to the options it has: a value of 2 set on an empty list would end up as 0.
    d->setOptions(options);
    const int value = p.integer("value", 0);
    p.use("captionText");
    p.use("onValueChanged");
    ctx().reference<Text>(o, n, "captionText", [d](Text* t) { d->setCaptionText(t); });
    // The order in which this and the caption reference run does not matter for the caption, since
    // setting the value and setting the caption text both refresh it. An index outside the options
    // is clamped: with three options, 5 selects the last one.
    ctx().later([d, value] { d->setValueWithoutNotify(value); });
    ctx().bind(d->onValueChanged(), o, n, "onValueChanged");
    p.checkAllUsed();
    return d;
  });
  add<EventTrigger>("EventTrigger", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* t = o->addComponent<EventTrigger>();
    // Pairs each attribute with the address of the event inside the new component. A further event
    // needs only a row here, as the loop both marks the attribute as used and binds it. Potential
    // drag has no row, so a template cannot bind it through this component.
    const std::pair<const char*, UiEvent<PointerEventData&>*> events[] = {
        {"onPointerEnter", &t->pointerEnter}, {"onPointerExit", &t->pointerExit}, {"onPointerDown", &t->pointerDown},
        {"onPointerUp", &t->pointerUp},       {"onPointerClick", &t->pointerClick}, {"onBeginDrag", &t->beginDrag},
        {"onDrag", &t->drag},                 {"onEndDrag", &t->endDrag},         {"onDrop", &t->drop}};
    for (auto& [attr, ev] : events) {
      p.use(attr);
      ctx().bind(*ev, o, n, attr);
    }
    p.checkAllUsed();
    return t;
  });
}

}  // namespace engine
