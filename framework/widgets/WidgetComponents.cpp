/*
 * Registers one builder per widget type, each turning an XML node into a component on the given
 * object. A builder wraps the node in Props, adds the component, copies the attributes into it and
 * returns it. Attributes that name other objects go through the current template context instead,
 * so those builders work only while a template is being built. The check for unused attributes has
 * to follow the last read or use mark, or valid attributes would be reported.
 */
#include "framework/widgets/WidgetComponents.h"

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/ui/BuiltinProps.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateContext.h"
#include "engine/ui/TemplateProps.h"
#include "engine/ui/UiTemplate.h"
#include "framework/widgets/BoxColliderAdjust.h"
#include "framework/widgets/CanvasScaleFitter.h"
#include "framework/widgets/CanvasSize.h"
#include "framework/widgets/ChidlSlider.h"
#include "framework/widgets/ChildScroll.h"
#include "framework/widgets/CircleOutline.h"
#include "framework/widgets/ObjectPoolSimple.h"
#include "framework/widgets/ReverseSlicedImage.h"
#include "framework/widgets/SetImageAlpha.h"
#include "framework/widgets/SlicedFilledImage.h"
#include "framework/widgets/SwitchSlider.h"
#include "framework/widgets/TestObj.h"
#include "framework/widgets/TextColor.h"
#include "framework/widgets/UIDragX.h"
#include "framework/widgets/UIDragY.h"
#include "framework/widgets/rvk/Curved.h"
#include "framework/widgets/rvk/Detail.h"
#include "framework/widgets/rvk/Gradient.h"
#include "framework/widgets/rvk/ShowText.h"

using engine::Component;
using engine::ComponentRegistry;
using engine::Object;
using engine::Props;
using namespace Korvane::Quelt;

namespace {

// Throws rather than returning null, so the builders can use the result without a test.
engine::TemplateContext& ctx() {
  auto* c = engine::TemplateContext::current();
  if (!c) throw engine::TemplateError("<code>", 0, "a template component built outside a template");
  return *c;
}

// "time value" keys separated by ';', each optionally with its in and out slopes
// ("0 0; 0.5 12 0 0; 1 0"). Keys without slopes get smooth ones.
engine::AnimationCurve curveOf(const Props& p, const char* attr, const engine::AnimationCurve& def) {
  // Without the attribute the caller's curve is kept as it is; an attribute that is present but
  // holds no key is an error further down.
  if (!p.has(attr)) return def;
  const std::string text = p.str(attr);
  std::vector<engine::Keyframe> keys;
  std::vector<std::pair<float, float>> points;
  // Which of the two key forms have been seen; the choice after the loop depends on both.
  bool slopes = false, plain = false;
  std::stringstream all(text);
  std::string item;
  while (std::getline(all, item, ';')) {
    std::stringstream in(item);
    std::vector<float> n;
    float x;
    while (in >> x) n.push_back(x);
    // The number loop ends by failing, which blocks further reads from the stream. Clearing that
    // state lets the next read find leftover text: "0.5 abc" gives the number 0.5 and then "abc",
    // which is reported.
    in.clear();
    std::string rest;
    if (in >> rest) p.fail(attr, std::string("unreadable curve key \"") + item + "\"");
    // Blank pieces, such as a space after the last semicolon, are skipped.
    if (n.empty()) continue;
    if (n.size() == 2) {
      plain = true;
      points.emplace_back(n[0], n[1]);
      // The zero slopes are only filler: a curve of plain keys is built from `points`. The entry
      // still counts in the test for an empty curve.
      keys.push_back({n[0], n[1], 0.f, 0.f});
    } else if (n.size() == 4) {
      slopes = true;
      keys.push_back({n[0], n[1], n[2], n[3]});
    } else {
      p.fail(attr, std::string("a curve key is \"time value\" or \"time value in out\", not \"") + item + "\"");
    }
  }
  if (keys.empty()) p.fail(attr, "a curve needs at least one key");
  // "0 0; 1 10" takes this way, with two points and no slopes given. "0 0; 1 10 0 0" mixes both
  // forms and is reported below, since the filler slopes would otherwise pass for given ones.
  if (plain && !slopes) return engine::AnimationCurve::smooth(points);
  if (plain) p.fail(attr, "give slopes for every key of the curve or for none");
  return engine::AnimationCurve(std::move(keys));
}

// For components without attributes of their own. Nothing is read from the node before the check,
// so an attribute written there counts as unused.
template <class T>
void addPlain(const char* type) {
  ComponentRegistry::add<T>(type, [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    p.checkAllUsed();
    return o->addComponent<T>();
  });
}

// A slider used as a switch: the slider's attributes and the track's colour at either end.
template <class T>
void addSwitch(const char* type) {
  // T has to offer SetTrackColors and be accepted by the engine's slider reader.
  ComponentRegistry::add<T>(type, [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* s = o->addComponent<T>();
    engine::BuiltinProps::slider(s, o, p);
    // The right colour comes first. A missing one becomes white, independently of the other.
    s->SetTrackColors(p.color("rightColor", engine::Color::white()), p.color("leftColor", engine::Color::white()));
    p.checkAllUsed();
    return s;
  });
}

}  // namespace

void KorvaneFrame::UI::WidgetComponents::Register() {
  // ---- Text mesh effects.
  ComponentRegistry::add<TextColor>("TextColor", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* t = o->addComponent<TextColor>();
    // The fields hold 32-bit colours while Props works with engine::Color, hence the conversion
    // both ways. The component's own initial colour serves as the default, so leaving the
    // attribute out keeps it.
    t->topColor = p.color("topColor", engine::Color::from32(t->topColor)).to32();
    t->bottomColor = p.color("bottomColor", engine::Color::from32(t->bottomColor)).to32();
    t->index = p.integer("index", 0);
    p.checkAllUsed();
    return t;
  });
  ComponentRegistry::add<RVK::Gradient>("RVK.Gradient", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* g = o->addComponent<RVK::Gradient>();
    // Taking the field itself as the default leaves the component's initial colour in place when
    // the attribute is missing.
    g->topColor = p.color("topColor", g->topColor);
    g->bottomColor = p.color("bottomColor", g->bottomColor);
    p.checkAllUsed();
    return g;
  });
  addPlain<RVK::Detail>("RVK.Detail");
  ComponentRegistry::add<RVK::ShowText>("RVK.ShowText", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* s = o->addComponent<RVK::ShowText>();
    // Goes through the setter, which clamps to 0..1 and marks the text for rebuilding: p="1.5" is
    // stored as 1.
    s->P(p.num("p", 1.f));
    p.checkAllUsed();
    return s;
  });
  ComponentRegistry::add<RVK::Curved>("RVK.Curved", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* c = o->addComponent<RVK::Curved>();
    // Without the attribute the curve stays the component's straight line from (0, 0) to (1, 10).
    c->curveForText = curveOf(p, "curveForText", c->curveForText);
    c->curveMultiplier = p.num("curveMultiplier", 1.f);
    p.checkAllUsed();
    return c;
  });
  ComponentRegistry::add<CircleOutline>("CircleOutline", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* c = o->addComponent<CircleOutline>();
    // The shadow attributes are read through the same Props, so the check at the end knows them as
    // used.
    engine::BuiltinProps::shadow(c, p);
    // The defaults of these three are set here, so a missing attribute still calls the setter with
    // 2, 4 or 2.
    c->circleCount(p.integer("circleCount", 2));
    c->firstSample(p.integer("firstSample", 4));
    c->sampleIncrement(p.integer("sampleIncrement", 2));
    p.checkAllUsed();
    return c;
  });

  // ---- Image widgets.
  ComponentRegistry::add<SlicedFilledImage>("SlicedFilledImage", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* img = o->addComponent<SlicedFilledImage>();
    // The widget adds no attributes to those of an engine image.
    engine::BuiltinProps::image(img, p);
    p.checkAllUsed();
    return img;
  });
  ComponentRegistry::add<ReverseSlicedImage>("ReverseSlicedImage",
                                             [](Object* o, const pugi::xml_node& n) -> Component* {
                                               Props p(n);
                                               auto* img = o->addComponent<ReverseSlicedImage>();
                                               engine::BuiltinProps::image(img, p);
                                               p.checkAllUsed();
                                               return img;
                                             });
  ComponentRegistry::add<SetImageAlpha>("SetImageAlpha", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* s = o->addComponent<SetImageAlpha>();
    // The four edge values default to 0 and the smoothing to 1; each is written whether or not its
    // attribute is present.
    s->leftX = p.num("leftX", 0.f);
    s->rightX = p.num("rightX", 0.f);
    s->topY = p.num("topY", 0.f);
    s->bottomY = p.num("bottomY", 0.f);
    s->alphaSmooth = p.num("alphaSmooth", 1.f);
    p.checkAllUsed();
    return s;
  });

  // ---- Drag, scroll and layout widgets.
  ComponentRegistry::add<CanvasSize>("CanvasSize", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* c = o->addComponent<CanvasSize>();
    // The reference is looked up from the node by the context, not read through Props, so the name
    // is marked as used by hand; otherwise the check below would report it.
    p.use("bgRect");
    // The lambda keeps a raw pointer to the component, which therefore has to be alive whenever
    // the context calls it.
    ctx().reference<engine::RectTransform>(o, n, "bgRect", [c](engine::RectTransform* r) { c->setBgRect(r); });
    p.checkAllUsed();
    return c;
  });
  addPlain<CanvasScaleFitter>("CanvasScaleFitter");
  ComponentRegistry::add<UIDragX>("UIDragX", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* d = o->addComponent<UIDragX>();
    d->m_isPrecision = p.flag("m_isPrecision", false);
    p.checkAllUsed();
    return d;
  });
  ComponentRegistry::add<UIDragY>("UIDragY", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* d = o->addComponent<UIDragY>();
    // As with bgRect, names read by the context are marked here. A further reference attribute
    // needs an entry in this list as well as its own lookup.
    for (const char* a : {"attTop", "attBottom", "contentTransform"}) p.use(a);
    // Targets are held weakly, so the component does not keep them alive; UIDragY tests each one
    // before using it.
    ctx().reference<Object>(o, n, "attTop", [d](Object* t) { d->attTop = t->weak(); });
    ctx().reference<Object>(o, n, "attBottom", [d](Object* b) { d->attBottom = b->weak(); });
    ctx().reference<engine::RectTransform>(o, n, "contentTransform",
                                           [d](engine::RectTransform* r) { d->contentTransform = r->weakAs(r); });
    p.checkAllUsed();
    return d;
  });
  ComponentRegistry::add<ChildScroll>("ChildScroll", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* s = o->addComponent<ChildScroll>();
    // The reader takes the object as well as the component, as the slider reader does.
    engine::BuiltinProps::scrollRect(s, o, p);
    p.checkAllUsed();
    return s;
  });
  addSwitch<SwitchSlider>("SwitchSlider");
  addSwitch<ChidlSlider>("ChidlSlider");
  ComponentRegistry::add<BoxColliderAdjust>("BoxColliderAdjust", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* b = o->addComponent<BoxColliderAdjust>();
    // On unless the template switches it off, unlike the precision flag of UIDragX, which starts
    // off.
    b->AdjustBoxCollider = p.flag("AdjustBoxCollider", true);
    p.checkAllUsed();
    return b;
  });

  // ---- Pools and small utilities.
  addPlain<TestObj>("TestObj");
  ComponentRegistry::add<ObjectPoolSimple>("ObjectPoolSimple", [](Object* o, const pugi::xml_node& n) -> Component* {
    Props p(n);
    auto* pool = o->addComponent<ObjectPoolSimple>();
    // The template is loaded only when named; without the attribute the pool's prefab keeps its
    // initial value.
    if (p.has("prefab")) pool->prefab = engine::UiTemplate::load(p.str("prefab"));
    pool->capacity = p.integer("capacity", 0);
    p.checkAllUsed();
    return pool;
  });
}
