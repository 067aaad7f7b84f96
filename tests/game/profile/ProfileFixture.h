#pragma once
// The table screen of the table suites with the profile layer's dialogs, a
// private data directory for the settings file and the preferences, and
// recording stand-ins for what the dialogs reach beyond the profile layer:
// the ad service, the analytics events, the toasts and the guided game.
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
#include "game/core/GameData.h"
#include "game/core/GameLinks.h"
#include "game/profile/ProfileComponents.h"
#include "game/table/TableFixture.h"
#include "game/table/TableLinks.h"

namespace profiletest {
using namespace Korvane::Quelt;

// The ad service once published: no banner height, a video ready or not.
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

struct Tips : ITipsManager {
  std::vector<std::string> shown;
  void ShowNormalTips(float showTime, const std::string& key, const std::string&, bool gameTips) override {
    shown.push_back(key + " " + std::to_string(showTime).substr(0, 3) + (gameTips ? " game" : " dialog"));
  }
};

// The guided game as the replay and the skip switch it.
struct Guide : IGuideManager {
  bool on = false;
  bool shouldShowPlayGuide() const override { return on; }
  void ReStartPlayGuide() override { on = true; }
  void ClosePlayGuide(bool) override { on = false; }
};

class ProfileTest : public tabletest::TableTest {
 protected:
  explicit ProfileTest(bool render = false) : TableTest(render) {
    dataDir_ = std::filesystem::temp_directory_path() /
               ("quelt_profile_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
  }

  void SetUp() override {
    TableTest::SetUp();
    ProfileComponents::Register();
    TableLinks::Set(static_cast<IADClient*>(&ads));
    TableLinks::Set(static_cast<ITipsManager*>(&tips));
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
  void Tap(const std::string& name) { engine::InputInjector(eng()).tap(name); }
  void BackKey() { engine::InputInjector(eng()).key(engine::Key::Back); }
  std::string TextOf(KorvaneFrame::UI::UIModuleBase* m, const std::string& widget) {
    return m->FindWidget(widget)->text()->text();
  }
  int Plays(const std::string& clip) {
    int n = 0;
    for (const auto& c : audio_->calls(engine::AudioCall::Kind::Play)) n += c.clip == "Sound/" + clip;
    return n;
  }
  // Open and showing: a closed dialog with a view stays active, hidden.
  static bool Shown(KorvaneFrame::UI::UIModuleBase* m) {
    return m && m->object()->activeInHierarchy() && (!m->myUIView || m->myUIView->isVisible());
  }
  size_t OpenDialogs() { return UIViewController::Instance()->currentPresendingViewStack.size(); }
  std::string SettingFile() {
    return engine::Storage::readFile(dataDir_ / "GameSetting.xml").value_or("<missing>");
  }
  std::filesystem::file_time_type SettingFileTime() {
    std::error_code ec;
    return std::filesystem::last_write_time(dataDir_ / "GameSetting.xml", ec);
  }

  Ads ads;
  Tips tips;
  Analytics analytics;
  Guide guide;
};

}  // namespace profiletest
