// The long soak: two thousand autoplayed levels in one process. No crash, every replay
// clean, and resident memory flat once the first hundred levels have warmed it up.
// The memory curve (every hundred levels) goes to the test log.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/autoplay/Soak.h"

namespace {
constexpr int kLevels = 2000;
constexpr int kWarmUpLevels = 100;
constexpr long kAllowedGrowthKb = 1024;
}  // namespace

TEST(AutoplaySoakLong, TwoThousandLevelsKeepMemoryFlat) {
  SoakRun run = Soak(kLevels, 2024);
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.records.size(), size_t(kLevels));
  ASSERT_EQ(run.samples.size(), size_t(kLevels));
  ExpectEveryReplayClean(run);
  for (size_t i = 0; i < run.samples.size(); i += 100)
    std::cout << "level " << i + 1 << ": resident " << run.samples[i].residentKb << " kB\n";
  std::cout << "level " << kLevels << ": resident " << run.samples.back().residentKb << " kB\n";
  long warm = run.samples[kWarmUpLevels - 1].residentKb, peak = warm;
  for (size_t i = kWarmUpLevels; i < run.samples.size(); ++i) peak = std::max(peak, run.samples[i].residentKb);
  EXPECT_LE(peak - warm, kAllowedGrowthKb) << "resident memory grew from " << warm << " kB to " << peak << " kB";
}
