// The rating prompt over the table, headless, with the platform stand-ins in
// memory and a data directory of its own: when it shows, what each answer
// sends and stores, the star intro on unscaled time, the store page, and the
// support e-mail with the screenshot of the tap's frame, written as an .eml
// that parses as MIME. Failures of the e-mail only warn; the dialog closes.
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/Text.h"
#include "framework/bookkeeping/VersionManager.h"
#include "framework/tool/DelayManager.h"
#include "game/core/FinishGameManger.h"
#include "game/table/TableFixture.h"
#include "game/table/TableLinks.h"
#include "services/AndroidUtils.h"
#include "services/RateDialog.h"
#include "services/RateStrategy.h"
#include "services/ServicesScene.h"
#include "services/platform/MemoryJournal.h"
#include "services/platform/Platform.h"

namespace {
using namespace Korvane::Quelt;
namespace fs = std::filesystem;

struct Rounds : IPlayerAchievement {
  int count = 0;
  int GetAllRoundCount() const override { return count; }
};

// ---------------------------------------------------------------------------
// A small MIME reader: headers, the multipart's parts, base64.

struct Part {
  std::map<std::string, std::string> headers;
  std::string body;
};

std::string Base64Decode(const std::string& text) {
  std::string out;
  unsigned bits = 0;
  int count = 0;
  for (unsigned char c : text) {
    int v;
    if (c >= 'A' && c <= 'Z') v = c - 'A';
    else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
    else if (c >= '0' && c <= '9') v = c - '0' + 52;
    else if (c == '+') v = 62;
    else if (c == '/') v = 63;
    else continue;  // line ends and padding
    bits = bits << 6 | static_cast<unsigned>(v);
    if ((count += 6) >= 8) {
      count -= 8;
      out += static_cast<char>(bits >> count & 0xFF);
    }
  }
  return out;
}

// Headers up to the first empty line (CRLF line ends, as the file must have); the rest is the body.
Part ReadPart(const std::string& text) {
  Part p;
  const size_t end = text.find("\r\n\r\n");
  EXPECT_NE(end, std::string::npos) << "no empty line after the headers";
  std::istringstream lines(text.substr(0, end));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t colon = line.find(": ");
    if (colon != std::string::npos) p.headers[line.substr(0, colon)] = line.substr(colon + 2);
  }
  p.body = end == std::string::npos ? "" : text.substr(end + 4);
  return p;
}

std::vector<Part> ReadMultipart(const Part& message) {
  const std::string& type = message.headers.at("Content-Type");
  const size_t at = type.find("boundary=\"");
  EXPECT_EQ(type.rfind("multipart/mixed;", 0), 0u) << type;
  const std::string boundary = "--" + type.substr(at + 10, type.find('"', at + 10) - at - 10);
  std::vector<Part> parts;
  size_t from = message.body.find(boundary + "\r\n");
  while (from != std::string::npos) {
    from += boundary.size() + 2;
    const size_t next = message.body.find("\r\n" + boundary, from);
    if (next == std::string::npos) break;
    parts.push_back(ReadPart(message.body.substr(from, next - from)));
    from = message.body.compare(next + 2 + boundary.size(), 2, "--") == 0 ? std::string::npos : next + 2;
  }
  EXPECT_NE(message.body.find(boundary + "--"), std::string::npos) << "the closing boundary";
  return parts;
}

// ---------------------------------------------------------------------------

class RateDialogTest : public tabletest::TableTest {
 protected:
  // Drawn only where a test reads the screen.
  explicit RateDialogTest(bool render = false) : TableTest(render) {
    static int run = 0;
    dataDir_ = fs::temp_directory_path() / ("quelt_rate_" + std::to_string(::getpid()) + "_" + std::to_string(++run));
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
  }
  void TearDown() override {
    GameLinks::Set(static_cast<IPlayerAchievement*>(nullptr));
    TableTest::TearDown();
    fs::remove_all(dataDir_);
  }

  void Start(PlatformConfig config = {}) {
    config.manual = true;
    eng().time().setClock([] { return engine::DateTime{2024, 3, 1, 9, 5, 7}.toTimePoint(); });
    GameLinks::Set(static_cast<IPlayerAchievement*>(&rounds));
    journal = std::make_shared<MemoryJournal>();
    ServicesScene::Build(eng(), {config, journal});
    Step(2);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      eng().step();
      Platform::Instance()->WaitIdle();
    }
  }
  void Wait(float seconds) { Step(static_cast<int>(seconds * 60.f + 0.5f)); }

  RateDialog* Dialog() { return dynamic_cast<RateDialog*>(ui().FindModule("RateDialog")); }
  bool Showing() { return Dialog() && Dialog()->object()->activeSelf(); }
  // The score sheet's call after `played` rounds; then the stars' intro has played (undrawn).
  bool Offer(int played) {
    rounds.count = played;
    TableLinks::rateStrategy().TryShowRateDialog();
    if (!Showing()) return false;
    engine::Backend* drawn = eng().backend();
    eng().setBackend(nullptr);
    Wait(2.1f);
    eng().setBackend(drawn);
    return true;
  }
  void Tap(engine::Component* c) { engine::InputInjector(eng()).tap(c->object()); }
  void TapStar(int stars) { Tap(Dialog()->starBtns[static_cast<size_t>(stars - 1)]); }
  // The rating events sent, in order.
  std::vector<std::string> Ratings() {
    std::vector<std::string> out;
    for (const auto& e : journal->Find("events", "logEvent"))
      if (e["arguments"]["event"] == "Rating")
        out.push_back(e["arguments"]["parameters"]["result"].get<std::string>() + " " +
                      e["arguments"]["parameters"]["times"].get<std::string>());
    return out;
  }
  bool Rated() { return RateStrategy::GetHasRated(); }
  fs::path Outbox() { return dataDir_ / "platform" / "outbox"; }
  fs::path External() { return dataDir_ / "platform" / "external"; }
  std::vector<fs::path> Mails() {
    std::vector<fs::path> out;
    if (fs::exists(Outbox()))
      for (const auto& f : fs::directory_iterator(Outbox())) out.push_back(f.path());
    return out;
  }

  void Shoot(const std::string& name) {
    fs::create_directories(tabletest::artifact("services"));
    ASSERT_TRUE(backend_->saveScreenshot(tabletest::artifact("services/" + name)));
  }

  Rounds rounds;
  std::shared_ptr<MemoryJournal> journal;
};

class RateDialogShot : public RateDialogTest {
 protected:
  RateDialogShot() : RateDialogTest(true) {}
};

TEST(RateStrategyRule, AfterTwoFiveAndTenRoundsAtMostThreeTimes) {
  engine::Engine e;
  struct Case {
    int rounds, shown;
    bool show;
  };
  const Case cases[] = {{1, 0, false}, {2, 0, true},  {4, 1, false}, {5, 1, true},  {30, 1, true},
                        {9, 2, false}, {10, 2, true}, {10, 3, false}, {99, 3, false}, {10, 0, true}};
  for (const Case& c : cases)
    EXPECT_EQ(RateStrategy::ShouldShowRateDialog(c.rounds, c.shown), c.show) << c.rounds << " rounds, shown " << c.shown;
  RateStrategy::SetHasRated();
  EXPECT_TRUE(e.prefs().hasKey("HasRateApp_Key"));
  for (const Case& c : cases) EXPECT_FALSE(RateStrategy::ShouldShowRateDialog(c.rounds, c.shown)) << "rated";
}

// Each showing starts afresh; Cancel declines for now at the first two and for
// good at the third; the count is raised before the player answers.
TEST_F(RateDialogTest, CancelSendsLaterOneLaterTwoThenCancelAndTheRatedKey) {
  Start();
  EXPECT_FALSE(Offer(1));
  ASSERT_TRUE(Offer(2));
  EXPECT_EQ(RateStrategy::GetShowRateCount(), 1);
  TapStar(3);  // changes the dialog, then declines all the same
  EXPECT_EQ(Dialog()->cancelText->text(), "Cancel");
  Tap(Dialog()->cancelBtn);
  Wait(0.3f);
  EXPECT_FALSE(Showing()) << "off once its view has hidden";

  EXPECT_FALSE(Offer(4));
  rounds.count = 5;
  TableLinks::rateStrategy().TryShowRateDialog();
  Wait(0.5f);
  ASSERT_TRUE(Showing());
  RateDialog& d = *Dialog();
  EXPECT_EQ(d.cancelText->text(), "Not now") << "the second showing starts from its set-up";
  EXPECT_EQ(d.starCount, 0);
  EXPECT_FALSE(d.feedBackBtn->object()->activeSelf());
  EXPECT_TRUE(d.starImags[4]->enabled()) << "the stars pop in again";
  EXPECT_FALSE(d.starsCanvasGroup->interactable());
  Wait(1.6f);
  Tap(d.cancelBtn);
  Wait(0.3f);

  ASSERT_TRUE(Offer(10));
  EXPECT_FALSE(Rated());
  Tap(Dialog()->cancelBtn);
  Wait(0.3f);
  EXPECT_EQ(Ratings(), (std::vector<std::string>{"Later1 1", "Later2 2", "Cancel 3"}));
  EXPECT_TRUE(Rated());
  EXPECT_FALSE(Offer(50));
  EXPECT_EQ(RateStrategy::GetShowRateCount(), 3);
}

// The back key closes it as shown: the count stays raised, nothing is sent or
// stored, and the dialog switches off after its hide even when a deal cancels
// every delayed callback meanwhile.
TEST_F(RateDialogTest, TheBackKeyCountsTheShowingAndAnswersNothing) {
  Start();
  ASSERT_TRUE(Offer(2));
  eng().input().pushKey(engine::Key::Back);
  Step();
  DelayManager::StopAll();
  Wait(0.3f);
  EXPECT_FALSE(Showing());
  EXPECT_EQ(RateStrategy::GetShowRateCount(), 1);
  EXPECT_TRUE(Ratings().empty());
  EXPECT_FALSE(Rated());
  EXPECT_FALSE(Offer(4)) << "the next showing waits for 5 rounds";
  EXPECT_TRUE(Offer(5));
}

TEST_F(RateDialogTest, ThreeStarsOfferFeedbackThenFiveOpenTheStoreOnce) {
  Start();
  ASSERT_TRUE(Offer(2));
  RateDialog& d = *Dialog();
  TapStar(3);
  EXPECT_EQ(d.starCount, 3);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(d.starImags[static_cast<size_t>(i)]->enabled(), i < 3) << i;
  EXPECT_TRUE(d.feedBackBtn->object()->activeSelf());
  EXPECT_TRUE(d.divideImage->enabled());
  EXPECT_EQ(d.cancelText->text(), "Cancel");
  EXPECT_TRUE(Ratings().empty()) << "a star alone answers nothing";

  TapStar(5);
  Step(2);
  EXPECT_EQ(Ratings(), std::vector<std::string>{"5 stars 1"});
  EXPECT_TRUE(Rated());
  const auto opened = journal->Find("phone", "openStorePage");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["result"], "not opened (switched off)") << "the desktop opens nothing unless configured";
  EXPECT_EQ(opened[0]["arguments"]["url"], PlatformAccount::Shorten(Platform::Instance()->account().storePagePrefix));
  Wait(0.3f);
  EXPECT_FALSE(Showing());
  EXPECT_FALSE(Offer(5));
}

// The stars' timing does not follow the game's time scale: the cancel button
// and the stars answer two seconds after the dialog opens, in quick game too.
class RateDialogIntro : public RateDialogTest, public ::testing::WithParamInterface<float> {};

TEST_P(RateDialogIntro, RunsOnUnscaledTime) {
  Start();
  eng().time().setTimeScale(GetParam());
  rounds.count = 2;
  TableLinks::rateStrategy().TryShowRateDialog();
  RateDialog& d = *Dialog();
  Wait(0.25f);
  EXPECT_FALSE(d.starImags[0]->enabled()) << "the first 0.3 s show the empty slots";
  Wait(0.2f);
  EXPECT_TRUE(d.starImags[0]->enabled());
  EXPECT_FALSE(d.cancelBtn->interactable());
  Wait(1.4f);
  EXPECT_FALSE(d.starsCanvasGroup->interactable()) << "1.85 s";
  Wait(0.25f);
  EXPECT_TRUE(d.starsCanvasGroup->interactable()) << "2.1 s";
  EXPECT_TRUE(d.cancelBtn->interactable());
  for (engine::Image* star : d.starImags) EXPECT_FALSE(star->enabled());
  EXPECT_EQ(d.starImags[2]->color(), engine::Color::white());
}

INSTANTIATE_TEST_SUITE_P(TimeScales, RateDialogIntro, ::testing::Values(1.f, 2.f));

// Feedback: the rating, the rated key, and at the end of the tap's frame the
// screenshot, which goes into the support e-mail and is then removed. An older
// screenshot and an older mail of the same second are overwritten.
TEST_F(RateDialogShot, FeedbackMailsTheScreenshotOfTheTapsFrame) {
  Start();
  fs::create_directories(External());
  std::ofstream(External() / RateDialog::kScreenshotName) << "an old screenshot";
  fs::create_directories(Outbox());
  std::ofstream(Outbox() / "support-20240301-090507.eml") << "an older mail";
  engine::FramePixels table;
  ASSERT_TRUE(backend_->readFrame(table));
  ASSERT_TRUE(Offer(2));
  TapStar(2);
  Tap(Dialog()->feedBackBtn);
  engine::FramePixels tapFrame;
  ASSERT_TRUE(backend_->readFrame(tapFrame));

  EXPECT_EQ(Ratings(), std::vector<std::string>{"2 stars 1"});
  EXPECT_TRUE(Rated());
  EXPECT_FALSE(fs::exists(External() / RateDialog::kScreenshotName)) << "removed once the mail holds it";
  ASSERT_EQ(Mails(), std::vector<fs::path>{Outbox() / "support-20240301-090507.eml"});
  const auto text = engine::Storage::readFile(Mails()[0], 8u << 20);
  ASSERT_TRUE(text);
  const Part mail = ReadPart(*text);
  EXPECT_EQ(mail.headers.at("To"), Platform::Instance()->account().supportEmail);
  EXPECT_EQ(mail.headers.at("Subject"), "Support (Quelt)");
  const auto parts = ReadMultipart(mail);
  ASSERT_EQ(parts.size(), 2u);

  const IPhoneBridge::Device device = Platform::Instance()->phone()->DeviceInfo();
  EXPECT_FALSE(device.operatingSystem.empty());
  EXPECT_EQ(parts[0].headers.at("Content-Type"), "text/plain; charset=UTF-8");
  std::string room;
  for (int i = 0; i < 10; ++i) room += "\r\n";
  EXPECT_EQ(parts[0].body, room + "Please don't delete the important info below!\r\nAndroid Version:" +
                               device.operatingSystem + "\r\nModel:" + device.model +
                               "\r\nApp Version:" + VersionManager::AppVersion() + "\r\n");

  EXPECT_EQ(parts[1].headers.at("Content-Type"), "image/jpeg; name=\"EmailScreenCapture.jpg\"");
  EXPECT_EQ(parts[1].headers.at("Content-Transfer-Encoding"), "base64");
  const std::string jpeg = Base64Decode(parts[1].body);
  SDL_Surface* decoded = IMG_LoadTyped_RW(SDL_RWFromConstMem(jpeg.data(), static_cast<int>(jpeg.size())), 1, "JPG");
  ASSERT_NE(decoded, nullptr) << SDL_GetError();
  EXPECT_EQ(decoded->w, 540);
  EXPECT_EQ(decoded->h, 960);
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGB24, 0);
  ASSERT_NE(rgb, nullptr);
  // Against the frame of the tap (the dialog on the table) and the table before it, sampled.
  long toTap = 0, toTable = 0, samples = 0;
  for (int y = 0; y < 960; y += 16)
    for (int x = 0; x < 540; x += 16) {
      const auto* got = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch + x * 3;
      const size_t at = (static_cast<size_t>(y) * 540 + x) * 3;
      for (int k = 0; k < 3; ++k) {
        toTap += std::abs(got[k] - tapFrame.rgb[at + k]);
        toTable += std::abs(got[k] - table.rgb[at + k]);
      }
      ++samples;
    }
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(decoded);
  EXPECT_LT(toTap / (samples * 3), 4) << "the tap's own frame";
  EXPECT_GT(toTable / (samples * 3), 10) << "with the dialog over the table";
  Wait(0.3f);
  EXPECT_FALSE(Showing());
}

// Whatever stops the e-mail only warns; the dialog closes as usual.
struct MailCase {
  const char* name;
  bool externalFiles, mailComposer;
  bool mailed;
  const char* warning;
  const char* uriRoot;  // the provider's root the attachment came from
};

class SupportMail : public RateDialogShot, public ::testing::WithParamInterface<MailCase> {};

TEST_P(SupportMail, FailuresOnlyWarnAndTheDialogCloses) {
  const MailCase& c = GetParam();
  PlatformConfig config;
  config.externalFiles = c.externalFiles;
  config.mailComposer = c.mailComposer;
  Start(config);
  ASSERT_TRUE(Offer(2));
  engine::Log::Capture log;
  TapStar(1);
  Tap(Dialog()->feedBackBtn);
  Wait(0.3f);
  EXPECT_FALSE(Showing());
  EXPECT_TRUE(Rated()) << "the answer stands";
  EXPECT_EQ(Mails().size(), c.mailed ? 1u : 0u);
  if (c.warning) EXPECT_EQ(log.count(engine::LogLevel::Warning, c.warning), 1) << c.name;
  else EXPECT_EQ(log.count(engine::LogLevel::Warning), 0) << c.name;
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
  const auto uri = journal->Find("phone", "uriForFile");
  ASSERT_EQ(uri.size(), 1u);
  EXPECT_EQ(uri[0]["result"].get<std::string>().rfind("content://" + Platform::Instance()->phone()->PackageName() +
                                                      ".fileprovider/" + c.uriRoot + "/EmailScreenCapture.jpg", 0),
            0u)
      << uri[0].dump();
  EXPECT_EQ(fs::exists(dataDir_ / RateDialog::kScreenshotName), !c.externalFiles && !c.mailed);
}

INSTANTIATE_TEST_SUITE_P(
    Phones, SupportMail,
    ::testing::Values(MailCase{"no mail app", true, false, false, "no app takes the intent", "external_files"},
                      MailCase{"no external directory", false, true, true, nullptr, "files"},
                      MailCase{"neither", false, false, false, "no app takes the intent", "files"}),
    [](const auto& info) {
      std::string n = info.param.name;
      std::replace(n.begin(), n.end(), ' ', '_');
      return n;
    });

// The file provider serves its two roots only; the e-mail step refuses a
// missing screenshot and a file outside them.
TEST_F(RateDialogTest, TheFileProviderServesItsRootsOnly) {
  Start();
  IPhoneBridge& phone = *Platform::Instance()->phone();
  const std::string authority = phone.PackageName() + ".fileprovider";
  const fs::path outside = fs::temp_directory_path() / ("quelt_outside_" + std::to_string(::getpid()) + ".jpg");
  std::ofstream(outside) << "x";
  fs::create_directories(External());
  fs::create_symlink(outside, External() / "link.jpg");
  std::ofstream(External() / "shot one.jpg") << "x";
  struct Case {
    fs::path file;
    std::string authority, want;  // "" : refused
  };
  const Case cases[] = {
      {External() / "shot one.jpg", authority, "content://" + authority + "/external_files/shot%20one.jpg"},
      {dataDir_ / "prefs.json", authority, "content://" + authority + "/files/prefs.json"},
      {External() / "shot one.jpg", "other.app.fileprovider", ""},
      {outside, authority, ""},
      {External() / ".." / ".." / ".." / outside.filename(), authority, ""},
      {External() / "link.jpg", authority, ""},
      {dataDir_, authority, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(phone.UriForFile(c.authority, c.file), c.want) << c.file;

  engine::Log::Capture log;
  EXPECT_THROW(AndroidUtils::ShareImageByEmail((External() / "missing.jpg").string(), {"a@b"}, "t", "b"),
               std::runtime_error);
  EXPECT_THROW(AndroidUtils::ShareImageByEmail(outside.string(), {"a@b"}, "t", "b"), std::runtime_error);
  EXPECT_TRUE(Mails().empty());
  EXPECT_EQ(journal->Count("phone", "startActivity"), 0) << "no composer opens";
  fs::remove(outside);
}

// The score sheet of a scored round asks for the prompt at the end of its
// presentation: after the second counted round the dialog opens over it. The
// sheet's count-up is played undrawn; the dialog is drawn.
TEST_F(RateDialogShot, TheScoreSheetOffersItAtTheEndOfItsPresentation) {
  Start();
  DealRound(GameMode::Normal, CardSuit::Spade, 0);
  const int bids[4] = {5, 0, 0, 0}, tricks[4] = {6, 3, 2, 2};
  for (int i = 0; i < 4; ++i) {
    Player(i)->bidNumber = bids[i];
    Player(i)->getCardTrick = tricks[i];
  }
  GC().trumpPlayerIndex = 0;
  rounds.count = 2;
  FinishGameManger::Instance()->ShowPointModule();
  ui().LoadModule("PointModule", KorvaneFrame::UI::CanvasType::UICanvas);
  eng().setBackend(nullptr);
  const bool asked = eng().stepUntil([&] { return Showing(); }, 900);
  eng().setBackend(backend_.get());
  ASSERT_TRUE(asked) << "the sheet's presentation ends and asks";
  EXPECT_EQ(RateStrategy::GetShowRateCount(), 1);
  Wait(2.1f);
  Shoot("rate_dialog_over_score_sheet.png");
}

// The dialog as a player sees it: the stars popping in, at rest, and with one
// to five stars tapped.
TEST_F(RateDialogShot, EachStarCount) {
  Start();
  DealRound(GameMode::Normal, CardSuit::Spade, 0);
  rounds.count = 2;
  TableLinks::rateStrategy().TryShowRateDialog();
  Wait(0.55f);
  Shoot("rate_dialog_intro.png");
  eng().setBackend(nullptr);
  Wait(1.55f);
  eng().setBackend(backend_.get());
  Step();
  Shoot("rate_dialog_0_stars.png");
  for (int stars = 1; stars <= 5; ++stars) {
    TapStar(stars);
    Shoot("rate_dialog_" + std::to_string(stars) + "_stars.png");
  }
}

}  // namespace
