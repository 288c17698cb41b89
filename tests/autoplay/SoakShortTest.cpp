// A short soak in CI: twenty autoplayed levels in one process, each replay clean.
#include <gtest/gtest.h>

#include "tests/autoplay/Soak.h"

TEST(AutoplaySoak, TwentyLevelsReplayClean) {
  SoakRun run = Soak(20, 11);
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.records.size(), 20u);
  ASSERT_EQ(run.samples.size(), 20u);
  ExpectEveryReplayClean(run);
  for (size_t i = 1; i < run.records.size(); ++i)
    EXPECT_EQ(run.records[i].level, run.records[i - 1].level + (run.records[i - 1].completed ? 1 : 0));
}
