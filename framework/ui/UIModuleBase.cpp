/*
 * Gives modules their widget lookup and their basic showing and hiding. The creation hook gathers
 * the active objects, gives each one with a token name a UIWidget and files it by full name, so
 * FindWidget works only after that hook. Opening hides the view at once and leaves the showing to
 * a routine one frame later. Closing hides the view, or deactivates the object when there is none,
 * and then pops the view stack.
 */
#include "framework/ui/UIModuleBase.h"

#include <vector>

#include "engine/core/LookupError.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateContext.h"
#include "engine/ui/TemplateProps.h"
#include "engine/view/View.h"
#include "framework/tool/SystemDefine.h"
#include "framework/ui/UIViewController.h"
#include "framework/ui/UIWidget.h"

namespace KorvaneFrame::UI {

using KorvaneFrame::Tool::SystemDefine;

namespace {
bool endsWith(const std::string& s, const std::string& tail) {
  // The size test comes first because the unsigned subtraction would wrap for a tail longer than
  // the name.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The object and its descendants that are active now, in hierarchy order. The
// root counts as active: its creation hook runs as it becomes active, before
// the activity of its children has been brought up to date.
void collectActive(engine::Object* o, std::vector<engine::Object*>& out) {
  out.push_back(o);
  // An inactive child is skipped with its whole subtree, so widgets below it are not registered
  // even if they are active themselves.
  for (engine::Object* c : o->children())
    if (!c->isDestroyed() && c->activeSelf()) collectActive(c, out);
}
}  // namespace

engine::Component* UIModuleBase::ReadModuleProps(UIModuleBase* module, engine::Object* object,
                                                 const pugi::xml_node& node) {
  engine::Props p(node);
  // The reference below reads this attribute from the node and not through p, so it is marked as
  // used before checkAllUsed runs.
  p.use("myUIView");
  if (auto* ctx = engine::TemplateContext::current())
    ctx->reference<engine::View>(object, node, "myUIView", [module](engine::View* v) { module->myUIView = v; });
  p.checkAllUsed();
  return module;
}

void UIModuleBase::onCreate() { GetCurrentModuleAllImportantWidget(); }

void UIModuleBase::GetCurrentModuleAllImportantWidget() {
  const auto& tokens = SystemDefine::Important_Widget_Token();
  std::vector<engine::Object*> all;
  collectActive(object(), all);
  // Starting empty keeps a repeated run from taking its own earlier entries for duplicates.
  allChildDic = {};
  for (engine::Object* o : all) {
    const std::string& name = o->name();
    for (const std::string& token : tokens) {
      if (!endsWith(name, token)) continue;
      if (allChildDic.count(name))
        throw engine::LookupError(object()->name() + ": two widgets named \"" + name + "\"");
      auto* widget = o->addComponent<UIWidget>();
      // Loads the cache explicitly; if the widget's own creation hook has already done so, this
      // call returns at once.
      widget->LoadAllUIComponent();
      allChildDic.emplace(name, widget);
      // One matching token is enough; going on, a name that matched a second token would be
      // reported as its own duplicate.
      break;
    }
  }
}

UIWidget* UIModuleBase::FindWidget(const std::string& widgetName) const {
  auto it = allChildDic.find(widgetName);
  if (it == allChildDic.end() || !it->second)
    throw engine::LookupError((object() ? object()->name() : std::string("module")) + ": no widget \"" + widgetName +
                              "\"");
  return it->second;
}

void UIModuleBase::OpenModuleView() {
  if (myUIView) OpenView(myUIView);
}

void UIModuleBase::OpenView(engine::View* view) {
  if (!view) return;
  view->setVisible(false);
  view->setVisibilityProgress(0.f);
  if (auto* g = view->canvasGroup()) g->setAlpha(0.f);
  // The routine gets a weak reference because the view may be destroyed before the next frame.
  startRoutine(ShowNextFrame(view->weakAs(view)));
}

engine::Routine UIModuleBase::ShowNextFrame(engine::WeakRef<engine::View> view) {
  co_yield engine::Wait::frame();
  engine::View* v = view.get();
  if (!v) co_return;
  if (auto* g = v->canvasGroup()) g->setAlpha(1.f);
  v->show();
}

void UIModuleBase::CloseModuleViewAnime() {
  if (myUIView) myUIView->hide();
  else object()->setActive(false);
  if (auto* controller = Korvane::Quelt::UIViewController::Instance()) controller->PopViewOnly();
}

void UIModuleBase::SetRootOffsetMin(engine::Vec2 offsetMin) {
  auto* rect = engine::RectTransform::of(object());
  if (!rect) return;
  if (!myUIView) {
    rect->setOffsetMin(offsetMin);
    return;
  }
  // The offset belongs to the rest place; the view may stand in its hidden
  // pose now (a dialog opening), which moves along by the same amount.
  const engine::Vec3 rest = myUIView->restPosition();
  const engine::Vec2 pose = rect->anchoredPosition();
  // The offset is applied at the rest place so that the shift is measured without the animation's
  // displacement. If it moves the position by (0, 50), a rest of (0, 0) becomes (0, 50) and a
  // current pose of (0, -800) becomes (0, -750).
  rect->setAnchoredPosition(rest.xy());
  rect->setOffsetMin(offsetMin);
  const engine::Vec2 moved = rect->anchoredPosition() - rest.xy();
  myUIView->setRestPosition({rest.x + moved.x, rest.y + moved.y, rest.z});
  rect->setAnchoredPosition(pose + moved);
}

void UIModuleBase::AdjustImageWidth(engine::RectTransform* imageRect, float maxWidth) {
  if (!imageRect) return;
  // With maxWidth 600, a rectangle 900 wide gets 600 and one 500 wide is left alone.
  if (imageRect->rect().width > maxWidth) imageRect->setSizeDelta({maxWidth, imageRect->sizeDelta().y});
}

}  // namespace KorvaneFrame::UI
