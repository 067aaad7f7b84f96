// The consent step at start over the Local consent service: what the player
// sees and what the privacy-options button allows, by region, stored answer
// and error; and answers from the service's thread applied on the main thread.
#include <filesystem>

#include "ServicesFixture.h"
#include "engine/core/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/Text.h"

namespace servicestest {
namespace {

namespace fs = std::filesystem;

class ConsentTest : public ServicesTest {
 protected:
  // A button standing for the settings dialog's privacy-options button.
  engine::Button* PrivacyButton() {
    if (!button_) {
      engine::Object* o = eng().createObject("PrivacyOptionsBtn");
      button_ = o->addComponent<engine::Button>();
    }
    return button_;
  }
  void StartWithButton(const PlatformConfig& config) {
    Start(config);
    engine::Button* b = PrivacyButton();
    consent()._privacyButton = b->weakAs(b);
  }
  bool PopupShown() { return overlay().ErrorPopup()->activeSelf(); }
  std::string PopupText() { return overlay().ErrorText()->text(); }

  engine::Button* button_ = nullptr;
};

struct Case {
  const char* name;
  PlatformConfig::ConsentRegion region;
  bool storedEarlier;
  std::optional<std::string> updateError, formError;
  bool formShown;
  bool privacyInteractable;
  const char* popup;  // null: no popup
};

class ConsentCases : public ConsentTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ConsentCases, GatherAtStart) {
  const Case& c = GetParam();
  PlatformConfig config = Manual();
  config.consentRegion = c.region;
  config.consentUpdateError = c.updateError;
  config.consentFormError = c.formError;
  StartWithButton(config);
  if (c.storedEarlier) {
    // An earlier run's answer, as the service keeps it.
    platform().localConsent()->FormAnswered(true);
    platform().WaitIdle();
  }
  Step(3);
  EXPECT_EQ(overlay().ConsentFormOpen(), c.formShown);
  if (c.formShown) {
    engine::InputInjector(eng()).tap(overlay().Part("ConsentForm/Panel/DeclineBtn"));
    Step(2);
    EXPECT_FALSE(overlay().ConsentFormOpen());
  }
  EXPECT_EQ(PrivacyButton()->interactable(), c.privacyInteractable);
  EXPECT_EQ(PopupShown(), c.popup != nullptr);
  if (c.popup) {
    EXPECT_EQ(PopupText(), c.popup);
  }
  EXPECT_EQ(consent().CanRequestAds(), !c.updateError);
}

using Region = PlatformConfig::ConsentRegion;
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentCases,
    ::testing::Values(
        Case{"ObtainedInAnEarlierRun", Region::Required, true, {}, {}, false, true, nullptr},
        Case{"NotRequiredInTheRegion", Region::NotRequired, false, {}, {}, false, false, nullptr},
        Case{"RequiredAndTheFormDismissed", Region::Required, false, {}, {}, true, true, nullptr},
        Case{"AnErrorWithoutAMessageShowsNoPopup", Region::Required, false, "", {}, false, false, nullptr},
        Case{"AnErrorWithAMessageShowsIt", Region::Required, false, "No network", {}, false, false, "No network"},
        Case{"TheFormReportsAnError", Region::Required, false, {}, "Form failed", true, true, "Form failed"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The service answers on its own thread; the step acts only when the main thread drains its queue.
TEST_F(ConsentTest, AnswersFromTheServiceThreadWaitForTheMainThread) {
  PlatformConfig config = Manual();
  config.consentRegion = Region::Required;
  StartWithButton(config);
  platform().localConsent()->FormAnswered(true);
  Step(1);  // the first frame asks for the update; the answer is queued
  const auto answers = journal->Find("consent", "requestConsentInfoUpdate.answer");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]["thread"], "consent");
  EXPECT_FALSE(PrivacyButton()->interactable()) << "answered, but not yet applied";
  Step(1);
  EXPECT_TRUE(PrivacyButton()->interactable());

  std::optional<std::string> heard = "none yet";
  bool answered = false;
  consent().ShowPrivacyOptionsForm([&](const std::optional<std::string>& m) {
    answered = true;
    heard = m;
  });
  platform().WaitIdle();
  EXPECT_FALSE(overlay().ConsentFormOpen());
  Step(1);
  ASSERT_TRUE(overlay().ConsentFormOpen());
  engine::InputInjector(eng()).tap(overlay().Part("ConsentForm/Panel/ConsentBtn"));
  platform().WaitIdle();
  EXPECT_FALSE(answered);
  Step(1);
  EXPECT_TRUE(answered);
  EXPECT_EQ(heard, std::nullopt);
}

// The answer is kept between runs in <data>/platform/consent.json, written whole.
TEST(LocalConsentStore, KeepsTheAnswerForTheNextRun) {
  const fs::path dir = fs::temp_directory_path() / ("quelt_consent_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  engine::Log::setConsole(false);
  for (int run = 0; run < 2; ++run) {
    engine::EngineConfig ec;
    ec.dataDir = dir;
    engine::Engine e(ec);
    GameScene::Build(e);
    PlatformConfig config = Manual();
    config.consentRegion = Region::Required;
    config.consentAnswer = PlatformConfig::ConsentAnswer::Consent;
    ServicesScene::Build(e, {config, std::make_shared<MemoryJournal>()});
    for (int i = 0; i < 5; ++i) {
      e.step();
      Platform::Instance()->WaitIdle();
    }
    auto* journal = dynamic_cast<MemoryJournal*>(Platform::Instance()->journal().get());
    EXPECT_EQ(journal->Count("overlay", "form.open"), run == 0 ? 1 : 0) << "run " << run;
  }
  EXPECT_TRUE(engine::Storage::exists(dir / "platform" / "consent.json"));
  engine::Log::setConsole(true);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace servicestest
