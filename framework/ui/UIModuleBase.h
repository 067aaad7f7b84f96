#pragma once
// The base of every screen and dialog. A module is a template whose root
// carries a UIModuleBase-derived component; UIManager loads it by name onto a
// canvas and opens, finds and closes it by that name. On creation it registers
// as widgets the active descendants whose names end in a widget token ("#",
// "*"), each with a UIWidget cache, and FindWidget reaches them by full name.
//
// A module class that overrides onCreate runs UIModuleBase::onCreate first and
// then looks up its own widgets. Virtual operations, in order: the creation
// hook, OpenModuleView, CloseThisView, CloseModuleViewAnime.
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/ComponentRegistry.h"

namespace engine {
class RectTransform;
class View;
}  // namespace engine

namespace KorvaneFrame::UI {

class UIWidget;

class UIModuleBase : public engine::Component {
 public:
  // The module's view (shows and hides it with its stored animation); may be absent.
  engine::View* myUIView = nullptr;
  std::unordered_map<std::string, UIWidget*> allChildDic;

  // The widget registered under that exact name (token included); engine::LookupError otherwise.
  UIWidget* FindWidget(const std::string& widgetName) const;

  // Shows the module's view, if it has one.
  virtual void OpenModuleView();
  // The module's own close (UIManager.CloseModule, the back key); empty here.
  virtual void CloseThisView() {}
  // Hides the module (its view, or by deactivation) and pops the top of the view stack.
  virtual void CloseModuleViewAnime();
  // A control that floats over the game rather than a dialog: opening it puts
  // nothing on the view stack, so the back key never reaches it.
  virtual bool StaysOffViewStack() const { return false; }

  // Hidden and transparent now; one frame later opaque and animating in.
  void OpenView(engine::View* view);
  // Moves the lower left corner of the module's own rectangle (a dialog clearing
  // the banner ad); its view then shows and hides around the new place.
  void SetRootOffsetMin(engine::Vec2 offsetMin);
  // Narrows the rectangle to maxWidth when it is wider; its height stays.
  static void AdjustImageWidth(engine::RectTransform* imageRect, float maxWidth);

  // Registers a module class for templates: <Type myUIView="."/> (the path of the object whose
  // View the module uses, "." for its own).
  template <class T>
  static void RegisterType(const std::string& type);

 protected:
  void onCreate() override;
  // The creation hook's widget registration.
  void GetCurrentModuleAllImportantWidget();

 private:
  static engine::Routine ShowNextFrame(engine::WeakRef<engine::View> view);
  static engine::Component* ReadModuleProps(UIModuleBase* module, engine::Object* object,
                                            const pugi::xml_node& node);
};

template <class T>
void UIModuleBase::RegisterType(const std::string& type) {
  if (engine::ComponentRegistry::has(type)) return;
  engine::ComponentRegistry::add<T>(type, [](engine::Object* o, const pugi::xml_node& n) -> engine::Component* {
    return ReadModuleProps(o->addComponent<T>(), o, n);
  });
}

}  // namespace KorvaneFrame::UI
