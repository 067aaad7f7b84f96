#pragma once
// The profile's screens over the real table: the table suite's fixture with
// the profile's and the guide's template types, the avatars in the table's
// link, the toasts, and helpers to tap objects, count sounds and read texts.
#include <string>

#include "engine/audio/NullAudioDevice.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/Text.h"
#include "engine/view/View.h"
#include "framework/ui/UIViewController.h"
#include "game/guide/GuideComponents.h"
#include "game/guide/TipsManager.h"
#include "game/guide/TipsTextObj.h"
#include "game/profile/HeadInfoManger.h"
#include "game/profile/ProfileComponents.h"
#include "game/table/TableFixture.h"
#include "game/table/TableLinks.h"

namespace profiletest {
using namespace Korvane::Quelt;

struct ProfileTest : tabletest::TableTest {
  explicit ProfileTest(bool render = false) : TableTest(render) {}

  void SetUp() override {
    ProfileComponents::Register();
    GuideComponents::Register();
    TableTest::SetUp();
    HeadInfoManger::RegisterLinks();
    tips = TipsManager::Create(eng());
    TableLinks::Set(static_cast<ITipsManager*>(tips));
  }

  void Tap(const engine::Object* o) { engine::InputInjector(eng()).tap(o); }
  void BackKey() { engine::InputInjector(eng()).key(engine::Key::Back); }
  int Plays(const std::string& clip) {
    int n = 0;
    for (const auto& c : audio_->calls(engine::AudioCall::Kind::Play)) n += c.clip == "Sound/" + clip;
    return n;
  }
  static std::string TextIn(KorvaneFrame::UI::UIModuleBase* m, const std::string& widget) {
    return m->FindWidget(widget)->text()->text();
  }
  size_t OpenDialogs() { return UIViewController::Instance()->currentPresendingViewStack.size(); }
  // The toast on screen ("" when none) and its parent.
  std::string ToastText(engine::Object** parent = nullptr) {
    auto all = eng().findAllWithTag("TextAtt");
    if (all.empty()) return "";
    if (parent) *parent = all[0]->parent();
    return all[0]->getComponent<TipsTextObj>()->tipText->text();
  }
  void DropToasts() {
    for (engine::Object* o : eng().findAllWithTag("TextAtt")) eng().destroy(o);
    eng().step();
  }

  TipsManager* tips = nullptr;
};

}  // namespace profiletest
