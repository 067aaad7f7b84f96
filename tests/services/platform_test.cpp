// The stand-ins' knobs, account values and journal file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/platform/FileJournal.h"
#include "services/platform/PlatformAccount.h"
#include "services/platform/PlatformConfig.h"
#include "services/platform/PlatformThread.h"

namespace {
using namespace Korvane::Quelt;
namespace fs = std::filesystem;

// Feeds the config and account parsers good, bad and broken input, loads the shipped account
// resource, and writes a journal from two threads to read it back from disk. Both parsers append
// their complaints to a caller's vector and still return, so a bad value costs a warning and not a
// failure. The journal check needs the main thread marked first, and the worker idle and the
// journal closed before the file is read.
TEST(PlatformConfigFile, TakesGoodKnobsAndKeepsTheDefaultForEachBadOne) {
  std::vector<std::string> warnings;
  const PlatformConfig c = PlatformConfig::FromJson(R"({
      "manual": true,
      "ads": {"service": "null", "dpi": -3, "fill": {"rewarded": false, "banner": "no"},
              "loadDelay": {"interstitial": 0.5}, "configUpdate": {"pending": true, "delay": -1},
              "panel": {"answer": "close", "seconds": 2}},
      "consent": {"region": "required", "answer": "maybe", "updateError": "", "formError": 5},
      "analytics": {"dependencies": "missing"}, "phone": {"mailComposer": false, "openStore": "yes"}})",
                                                    &warnings);
  EXPECT_TRUE(c.manual);
  EXPECT_EQ(c.ads, PlatformConfig::Service::Null);
  EXPECT_FALSE(c.fill.rewarded);
  EXPECT_TRUE(c.fill.banner);
  EXPECT_FLOAT_EQ(c.loadDelay.interstitial, 0.5f);
  // Only the interstitial delay is given, so its sibling must equal that of a default-constructed
  // config; comparing this way survives a change of the default.
  EXPECT_FLOAT_EQ(c.loadDelay.rewarded, PlatformConfig{}.loadDelay.rewarded);
  EXPECT_TRUE(c.configUpdatePending);
  EXPECT_FLOAT_EQ(c.configUpdateDelay, -1.f) << "never arrives";
  EXPECT_EQ(c.panelAnswer, PlatformConfig::PanelAnswer::Close);
  EXPECT_FLOAT_EQ(c.panelSeconds, 2.f);
  EXPECT_EQ(c.consentRegion, PlatformConfig::ConsentRegion::Required);
  EXPECT_EQ(c.consentAnswer, PlatformConfig::ConsentAnswer::Manual);
  EXPECT_EQ(c.consentUpdateError, std::string());
  EXPECT_FALSE(c.consentFormError);
  EXPECT_FLOAT_EQ(c.dpi, 160.f);
  EXPECT_EQ(c.analyticsDependencies, IAppAnalytics::DependencyStatus::Missing);
  EXPECT_FALSE(c.mailComposer);
  EXPECT_TRUE(c.externalFiles);
  EXPECT_FALSE(c.openStore);
  // The five are dpi -3, banner "no", answer "maybe", formError 5 and openStore "yes". The delay
  // of -1 is legal and adds none. The assertion stops the test before the indexing below could run
  // past the end.
  ASSERT_EQ(warnings.size(), 5u);
  EXPECT_NE(warnings[0].find("ads.dpi"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("ads.fill.banner"), std::string::npos) << warnings[1];

  warnings.clear();
  const PlatformConfig broken = PlatformConfig::FromJson("{not json", &warnings);
  EXPECT_EQ(broken.ads, PlatformConfig::Service::Local);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST(PlatformAccountFile, TheResourceHasEveryValueAndLogsShowFourCharacters) {
  engine::Engine e;
  // Capturing starts before the load, so that warnings raised while loading are counted.
  engine::Log::Capture log;
  const PlatformAccount a = PlatformAccount::Load(e.resources());
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(a.mediationUnits.banner.size(), 16u);
  EXPECT_EQ(a.testDevices.size(), 5u);
  EXPECT_EQ(a.attributionWinCount.size(), 6u);
  EXPECT_FALSE(a.privacyPage.empty());
  EXPECT_FALSE(a.appPackage.empty());
  EXPECT_EQ(PlatformAccount::Shorten("0123456789abcdef"), "0123…");
  // Four characters would be the whole value, so only the ellipsis appears; the 16-character value
  // above keeps its first four.
  EXPECT_EQ(PlatformAccount::Shorten("abcd"), "…");

  std::vector<std::string> warnings;
  PlatformAccount::FromJson(R"({"ads": {"developerDomain": ""}})", &warnings);
  EXPECT_FALSE(warnings.empty());
}

// One compact JSON object a line, stamped in sequence, from any thread.
TEST(PlatformJournalFile, WritesOneStampedObjectALine) {
  // The process id keeps parallel runs apart. Nothing here creates the directory, so the journal
  // must do it.
  const fs::path file = fs::temp_directory_path() / ("quelt_journal_" + std::to_string(::getpid())) / "j.jsonl";
  fs::remove_all(file.parent_path());
  engine::Engine e;
  PlatformThread::MarkMainThread();
  {
    FileJournal journal(file);
    journal.Record("ads", "onCreate");
    PlatformThread worker("ad-ui");
    // The first record is finished before this is posted, which makes sequences 1 and 2
    // predictable. The lambda holds the journal by reference, so the journal is declared before
    // the worker and outlives it.
    worker.Post([&] { journal.Record("ads", "inter.isLoaded", {{"placeid", 0}}, false); });
    worker.WaitIdle();
  }
  std::ifstream in(file);
  // The ordered type keeps keys as written; plain json would sort them and void the key order
  // check below.
  std::vector<nlohmann::ordered_json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["sequence"], 1);
  EXPECT_EQ(lines[0]["thread"], "main");
  EXPECT_EQ(lines[1]["sequence"], 2);
  EXPECT_EQ(lines[1]["thread"], "ad-ui");
  EXPECT_EQ(lines[1]["arguments"]["placeid"], 0);
  EXPECT_EQ(lines[1]["result"], false);
  std::vector<std::string> keys;
  for (auto it = lines[1].begin(); it != lines[1].end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"sequence", "time", "frame", "thread", "service", "operation", "arguments",
                                            "result"}));
  fs::remove_all(file.parent_path());
}

}  // namespace
