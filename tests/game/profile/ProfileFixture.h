#pragma once
// The profile's screens over the real table: the table suite's fixture with
// the profile's and the guide's template types, the avatars in the table's
// link, the toasts, a private data directory for the settings file and the
// preferences, recording stand-ins for the ad service, the analytics events
// and the guided game, and helpers to tap objects, count sounds and read texts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Storage.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/Text.h"
#include "engine/view/View.h"
#include "framework/ui/UIViewController.h"
#include "game/core/GameLinks.h"
#include "game/guide/GuideComponents.h"
#include "game/guide/TipsManager.h"
#include "game/guide/TipsTextObj.h"
#include "game/profile/HeadInfoManger.h"
#include "game/profile/ProfileComponents.h"
#include "game/table/TableFixture.h"
#include "game/table/TableLinks.h"

namespace profiletest {
using namespace Korvane::Quelt;

// The ad service once published: a banner of bannerHeight, a video ready or not.
struct Ads : IADClient {
  bool published = true;
  bool videoReady = false;
  float bannerHeight = 0.f;
  RewardType reward = RewardType::Default;
  FullADType occasion = FullADType::ChangeGame;
  std::vector<std::string> calls;

  RewardType rewardType() const override { return reward; }
  void SetRewardType(RewardType t) override { reward = t; }
  FullADType fullADType() const override { return occasion; }
  void SetFullADType(FullADType t) override {
    occasion = t;
    calls.push_back("fullADType " + std::to_string(static_cast<int>(t)));
  }
  bool HasInstance() const override { return published; }
  void TryShowBannerAd() override { calls.push_back("banner"); }
  void SetBannerADVisibility(bool show) override { calls.push_back(show ? "banner shown" : "banner hidden"); }
  float UIBannerAdHeight() const override { return bannerHeight; }
  void TryShowInterstitalAD() override { calls.push_back("interstitial"); }
  bool RewardVideoReady() const override { return videoReady; }
  void TryShowRewardVideo() override { calls.push_back("video"); }
};

// Every event as its operation and argument: "LogStyleBackground 2".
struct Analytics : IFlurryManager {
  std::vector<std::string> events;
  void Add(const char* op, long long v) { events.push_back(std::string(op) + " " + std::to_string(v)); }
  void LogGameStart(GameMode m, int rounds, AiTpye level) override {
    events.push_back("LogGameStart " + std::to_string(static_cast<int>(m)) + " " + std::to_string(rounds) + " " +
                     std::to_string(static_cast<int>(level)));
  }
  void LogButtonGameSpeed(bool v) override { Add("LogButtonGameSpeed", v); }
  void LogButtonSound(bool v) override { Add("LogButtonSound", v); }
  void LogButtonShowSuit(bool v) override { Add("LogButtonShowSuit", v); }
  void LogButtonLanguage(int v) override { Add("LogButtonLanguage", v); }
  void LogStyleBackground(int v) override { Add("LogStyleBackground", v); }
  void LogStyleCardDeck(int v) override { Add("LogStyleCardDeck", v); }
  void LogStyleCardBack(int v) override { Add("LogStyleCardBack", v); }
};

// The guided game as the replay and the skip switch it.
struct Guide : IGuideManager {
  bool on = false;
  bool shouldShowPlayGuide() const override { return on; }
  void ReStartPlayGuide() override { on = true; }
  void ClosePlayGuide(bool) override { on = false; }
};

struct ProfileTest : tabletest::TableTest {
  explicit ProfileTest(bool render = false) : TableTest(render) {
    dataDir_ = std::filesystem::temp_directory_path() /
               ("quelt_profile_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }

  void SetUp() override {
    std::filesystem::create_directories(dataDir_);
    ProfileComponents::Register();
    GuideComponents::Register();
    TableTest::SetUp();
    HeadInfoManger::RegisterLinks();
    tips = TipsManager::Create(eng());
    TableLinks::Set(static_cast<ITipsManager*>(tips));
    TableLinks::Set(static_cast<IADClient*>(&ads));
    GameLinks::Set(static_cast<IFlurryManager*>(&analytics));
    GameLinks::Set(static_cast<IGuideManager*>(&guide));
    Seat(GameMode::Normal);
    table->SetGameModeBtnState(true, false);
  }

  void TearDown() override {
    TableTest::TearDown();
    std::filesystem::remove_all(dataDir_);
  }

  template <class T>
  T* Find(const std::string& module) {
    return dynamic_cast<T*>(ui().FindModule(module));
  }
  // A button of the table or of a dialog, then its show animation.
  template <class T>
  T* Open(const char* button, const char* module) {
    Tap(button);
    Seconds(0.4f);
    auto* m = Find<T>(module);
    EXPECT_TRUE(m && m->object()->activeInHierarchy()) << module << " did not open";
    return m;
  }
  void Tap(const engine::Object* o) { engine::InputInjector(eng()).tap(o); }
  void Tap(const std::string& name) { engine::InputInjector(eng()).tap(name); }
  void Tap(const char* name) { Tap(std::string(name)); }
  void BackKey() { engine::InputInjector(eng()).key(engine::Key::Back); }
  int Plays(const std::string& clip) {
    int n = 0;
    for (const auto& c : audio_->calls(engine::AudioCall::Kind::Play)) n += c.clip == "Sound/" + clip;
    return n;
  }
  static std::string TextIn(KorvaneFrame::UI::UIModuleBase* m, const std::string& widget) {
    return m->FindWidget(widget)->text()->text();
  }
  // Open and showing: a closed dialog with a view stays active, hidden.
  static bool Shown(KorvaneFrame::UI::UIModuleBase* m) {
    return m && m->object()->activeInHierarchy() && (!m->myUIView || m->myUIView->isVisible());
  }
  size_t OpenDialogs() { return UIViewController::Instance()->currentPresendingViewStack.size(); }
  std::string SettingFile() {
    return engine::Storage::readFile(dataDir_ / "GameSetting.xml").value_or("<missing>");
  }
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
  Ads ads;
  Analytics analytics;
  Guide guide;
};

}  // namespace profiletest
