// The example level script played by the built game, headless from seed 1, exactly as
// a player would run it: the level ends completed and the stored balance shows a profit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "engine/services/DefaultServices.h"
#include "tests/support/ShellRun.h"
#include "tests/support/TempDir.h"

using ::testing::Contains;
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
  EXPECT_GT(services.prefs->GetInt("Balance"), 0);
  EXPECT_EQ(services.prefs->GetInt("Level"), 2);
}

}  // namespace
