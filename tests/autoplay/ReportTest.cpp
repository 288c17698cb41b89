// The run's report lines, as scripts/balance.sh reads them.
#include <gtest/gtest.h>

#include "app/autoplay/LevelReport.h"

// Pins the report text to the character. The profit is not passed in but worked out from the two
// budgets: 167 - 100 = 67, and -6 - 100 = -106.
TEST(LevelReport, LevelLineNamesBudgetsProfitFruitAndResult) {
  EXPECT_EQ(FormatLevelLine({3, 100, 167, 9, 8, true}),
            "level 3: budget 100 -> 167, profit 67, bought 9, sold 8, completed");
  EXPECT_EQ(FormatLevelLine({4, 100, -6, 12, 2, false}),
            "level 4: budget 100 -> -6, profit -106, bought 12, sold 2, game over");
}

TEST(LevelReport, SummaryGivesWinRateMeanAndMedianProfit) {
  // The profits are 50, -10 and -101: the sum -61 over 3 gives -20.3, and the middle one is -10.
  std::vector<LevelRecord> odd = {{1, 100, 150, 5, 5, true}, {2, 100, 90, 4, 2, true}, {2, 100, -1, 9, 0, false}};
  EXPECT_EQ(
      FormatSummary(odd),
      "summary: 3 levels, 2 completed, win rate 66.7%, mean profit -20.3, median profit -10.0, bought 18, sold 7");
  // Adding a profit of 100 makes the mean 39 / 4 = 9.75, shown as 9.8, and the median (-10 + 50) /
  // 2 = 20.
  odd.push_back({3, 100, 200, 1, 1, true});  // an even count: the middle two averaged
  EXPECT_EQ(FormatSummary(odd),
            "summary: 4 levels, 3 completed, win rate 75.0%, mean profit 9.8, median profit 20.0, bought 19, sold 8");
  EXPECT_EQ(FormatSummary({}), "summary: 0 levels");
}
