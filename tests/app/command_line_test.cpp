/*
 * Checks the command-line parser directly, without starting a game: accepted options must land in
 * their fields, and rejected ones must give no result but a reason.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using quelt::parseCommandLine;

TEST(CommandLine, GoodOptions) {
  std::string err;
  auto o = parseCommandLine({"--headless", "--autoplay", "--frames", "120", "--screenshot", "out.png", "--data-dir", "/tmp/d",
                             "--seed", "7", "--size", "1080x2400", "--lang", "tr", "--record", "r.jsonl", "--rounds", "200"},
                            &err);
  // Stops the test here on a failed parse, since the checks below dereference the result.
  ASSERT_TRUE(o) << err;
  EXPECT_TRUE(o->headless);
  EXPECT_TRUE(o->autoplay);
  EXPECT_EQ(o->frames, 120);
  EXPECT_EQ(o->screenshot, "out.png");
  EXPECT_EQ(o->dataDir, "/tmp/d");
  EXPECT_EQ(*o->seed, 7u);
  EXPECT_EQ(o->width, 1080);
  EXPECT_EQ(o->height, 2400);
  EXPECT_EQ(o->lang, "tr");
  EXPECT_EQ(o->record, "r.jsonl");
  EXPECT_EQ(o->rounds, 200);
  // An empty command line is valid and shows the defaults, such as a 540x960 window.
  auto d = parseCommandLine({}, &err);
  EXPECT_EQ(d->width, 540);
  EXPECT_EQ(d->height, 960);
  EXPECT_EQ(d->frames, -1);
  EXPECT_FALSE(d->autoplay);
  EXPECT_EQ(d->rounds, 0);
}

TEST(CommandLine, BadOptionsGiveOneLineReasons) {
  for (std::vector<std::string> bad :
       {std::vector<std::string>{"--bogus"}, {"--frames"}, {"--frames", "-3"}, {"--frames", "12x"},
        {"--size", "540"}, {"--size", "0x960"}, {"--size", "axb"}, {"--seed", "-1"}, {"--lang", "de"},
        {"--screenshot"}}) {
    std::string err;
    // err is new for each case, so a reason left by an earlier one cannot pass for this one's.
    EXPECT_FALSE(parseCommandLine(bad, &err)) << bad[0];
    EXPECT_FALSE(err.empty());
    EXPECT_EQ(err.find('\n'), std::string::npos);
  }
}
