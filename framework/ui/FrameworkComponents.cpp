/*
 * Tells the template registry how to build the framework's components and connects language labels
 * to engine::Text. The factories here read their attributes from the XML node through Props, set
 * them on a freshly added component and return it. Register ties it all together and has to run
 * before the first template that uses these names.
 */
#include "framework/ui/FrameworkComponents.h"

#include "framework/widgets/WidgetComponents.h"

#include <pugixml.hpp>

#include "engine/core/Object.h"
#include "engine/particles/UiParticleSystem.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/TemplateProps.h"
#include "engine/ui/Text.h"
#include "engine/view/View.h"
#include "framework/localization/DictionaryActive.h"
#include "framework/localization/LanguageText.h"
#include "framework/ui/DefaultModule.h"
#include "framework/ui/ModuleObject.h"
#include "framework/ui/PoolObject.h"
#include "framework/ui/UISprites.h"
#include "framework/ui/UIModuleBase.h"

namespace KorvaneFrame::UI {

namespace {
using engine::ComponentRegistry;
using engine::Object;
using engine::Props;

// <LanguageText File="UI" Key="Btn_Yes" isToUpper="true"/> beside the object's Text.
engine::Component* makeLanguageText(Object* o, const pugi::xml_node& n) {
  Props p(n);
  auto* t = o->addComponent<LanguageText>();
  t->File = p.str("File");
  t->Key = p.str("Key");
  t->isToUpper = p.flag("isToUpper", false);
  t->Language = p.str("Language");
  t->Value = p.str("Value");
  // Both attributes are required; when both are missing, the failure names File.
  if (t->File.empty() || t->Key.empty()) p.fail(t->File.empty() ? "File" : "Key", "a language label needs File and Key");
  // Comes after the last read, so a new attribute has to be read above this call.
  p.checkAllUsed();
  return t;
}

// One factory for both pooled types; T needs a recycleDelayTime member. The component's own value
// serves as the default, so a template without the attribute keeps what the class sets.
template <class T>
engine::Component* makePooled(Object* o, const pugi::xml_node& n) {
  Props p(n);
  auto* c = o->addComponent<T>();
  c->recycleDelayTime = p.num("recycleDelayTime", c->recycleDelayTime);
  p.checkAllUsed();
  return c;
}

// Gives a language label a getter and a setter for the Text on its object, or nothing if there is
// no Text.
std::optional<LanguageText::LabelAccess> textLabel(Object& o) {
  auto* text = o.getComponent<engine::Text>();
  if (!text) return std::nullopt;
  // The two functions may outlive the Text, so they hold it weakly: once it is gone, reading gives
  // an empty string and writing does nothing.
  auto weak = text->weakAs(text);
  return LanguageText::LabelAccess{[weak] { return weak ? weak->text() : std::string(); },
                                   [weak](const std::string& s) {
                                     if (auto* t = weak.get()) t->setText(s);
                                   }};
}
}  // namespace

void FrameworkComponents::Register() {
  engine::View::registerComponent();
  engine::UiParticleSystem::registerComponent();
  // The has checks let Register run again without adding these four names twice. The other
  // registrations in this method are called each time.
  if (!ComponentRegistry::has("LanguageText")) ComponentRegistry::add<LanguageText>("LanguageText", makeLanguageText);
  if (!ComponentRegistry::has("DictionaryActive")) ComponentRegistry::add<DictionaryActive>("DictionaryActive");
  if (!ComponentRegistry::has("PoolObject"))
    ComponentRegistry::add<KorvaneFrame::Tool::PoolObject>("PoolObject", makePooled<KorvaneFrame::Tool::PoolObject>);
  if (!ComponentRegistry::has("ModuleObject"))
    ComponentRegistry::add<KorvaneFrame::ObjectPool::ModuleObject>("ModuleObject",
                                                                   makePooled<KorvaneFrame::ObjectPool::ModuleObject>);
  // A module whose own close does nothing (the table screen, the loading screen, the skip button).
  UIModuleBase::RegisterType<UIModuleBase>("UIModuleBase");
  Korvane::Quelt::DefaultModule::Register();
  WidgetComponents::Register();
  // From here on LanguageText reaches its text through textLabel and needs no knowledge of
  // engine::Text.
  LanguageText::SetLabelBinder(textLabel);
  UISprites::InstallResolver();
}

}  // namespace KorvaneFrame::UI
