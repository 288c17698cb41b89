// The autoplayed levels as the run reports them: one line per level and a summary
// line with the win rate and the mean and median profit. Money in whole dollars.
#pragma once
#include <string>
#include <vector>

struct LevelRecord {
  int level = 0;
  int startBudget = 0, finishBudget = 0;
  int bought = 0, sold = 0;  // fruit
  bool completed = false;    // reached the finish line (otherwise the money ran out)
  int profit() const { return finishBudget - startBudget; }
};

// "level 3: budget 100 -> 167, profit 67, bought 9, sold 8, completed"
std::string FormatLevelLine(const LevelRecord& r);
// A played level's result without the fruit counts, "completed", "game over" or, for a
// level the run left before its end, "not finished":
// "level 1: budget 100 -> 163, profit 63, completed"
std::string FormatResultLine(const LevelRecord& r, bool finished = true);
// "summary: 4 levels, 3 completed, win rate 75.0%, mean profit 12.5, median profit 10.0,
//  bought 30, sold 27"; for no levels, "summary: 0 levels".
std::string FormatSummary(const std::vector<LevelRecord>& records);
