// The example level script played by the built game, headless from seed 1, exactly as
// a player would run it: the level ends completed, the stored balance shows a profit,
// and the run prints the level's result as its one line of output.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "engine/services/DefaultServices.h"
#include "tests/support/ShellRun.h"
#include "tests/support/TempDir.h"

using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;

namespace {

TEST(LevelScript, PlaysTheFirstLevelToTheFinishWithAProfit) {
  TempDir dir;
  std::string source = getenv("MR_SOURCE_DIR");
  ShellResult run = RunShell(GameCommand("--headless --seed 1 --script " + Quoted(source + "/examples/level.script") +
                                         " --data-dir " + Quoted(dir.path().string()) + " 2>&1"));
  ASSERT_EQ(run.exitCode, 0) << run.output;

  std::vector<std::string> events = EventNames(dir.path());
  EXPECT_THAT(events, Contains("complete level_00001")) << run.output;
  EXPECT_THAT(events, Not(Contains("fail level_00001")));
  engine::ServiceSet services = engine::MakeDefaultServices(dir.path());
  const int profit = services.prefs->GetInt("Balance");
  EXPECT_GT(profit, 0);
  EXPECT_EQ(services.prefs->GetInt("Level"), 2);
  const std::string result =
      "level 1: budget 100 -> " + std::to_string(100 + profit) + ", profit " + std::to_string(profit) + ", completed\n";
  EXPECT_THAT(run.output, HasSubstr(result));
}

// Standard output holds the result line alone (the log goes to standard error); a run
// stopped before the finish says so.
TEST(LevelScript, PrintsTheLevelsResultAloneOnStandardOutput) {
  struct Case {
    const char* extra;
    const char* ending;
  };
  for (const Case& c : {Case{"", ", completed\n"}, Case{" --frames 400", ", not finished\n"}}) {
    SCOPED_TRACE(c.extra);
    TempDir dir;
    std::string source = getenv("MR_SOURCE_DIR");
    ShellResult run = RunShell(GameCommand("--headless --seed 1 --script " + Quoted(source + "/examples/level.script") +
                                           " --data-dir " + Quoted(dir.path().string()) + c.extra + " 2>/dev/null"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, MatchesRegex("level 1: budget 100 -> [0-9]+, profit -?[0-9]+, [a-z ]+\n"));
    EXPECT_THAT(run.output, EndsWith(c.ending));
  }
}

}  // namespace
