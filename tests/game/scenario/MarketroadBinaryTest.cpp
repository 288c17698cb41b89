// The built game itself, run headless over a new data directory twice: the first run
// leaves "LevelZero" = 1 in the store (read with the sqlite3 tool) and the three
// first-start events; the second run adds only the start of level 1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ShellRun.h"
#include "tests/support/TempDir.h"

using ::testing::ElementsAre;

namespace {

void RunGame(const TempDir& dir) {
  ShellResult run =
      RunShell(GameCommand("--headless --frames 200 --data-dir " + Quoted(dir.path().string()) + " 2>&1"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

std::string StoreQuery(const TempDir& dir, const std::string& sql) {
  ShellResult run = RunShell("sqlite3 -readonly " + Quoted((dir / "prefs.sqlite3").string()) + " \"" + sql + "\"");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return run.output;
}

TEST(MarketroadBinary, FirstRunMarksLevelZeroAndSecondRunOnlyStartsLevelOne) {
  ASSERT_FALSE(BuiltGamePath().empty()) << "MR_BUILD_DIR is not set";
  TempDir dir;
  RunGame(dir);
  EXPECT_EQ(StoreQuery(dir, "SELECT typeof(value), value FROM prefs WHERE key = 'LevelZero'"), "integer|1\n");
  EXPECT_THAT(EventNames(dir.path()), ElementsAre("start level_00000", "complete level_00000", "start level_00001"));

  RunGame(dir);
  EXPECT_THAT(EventNames(dir.path()),
              ElementsAre("start level_00000", "complete level_00000", "start level_00001", "start level_00001"));
}

}  // namespace
