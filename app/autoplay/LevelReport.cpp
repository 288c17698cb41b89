// Formatting of the level lines and the summary.
#include "app/autoplay/LevelReport.h"

#include <algorithm>
#include <cstdio>

// A line longer than the 160-character buffer would be cut by snprintf, not overrun it.
std::string FormatLevelLine(const LevelRecord& r) {
  char line[160];
  std::snprintf(line, sizeof line, "level %d: budget %d -> %d, profit %d, bought %d, sold %d, %s", r.level,
                r.startBudget, r.finishBudget, r.profit(), r.bought, r.sold, r.completed ? "completed" : "game over");
  return line;
}

// The finished flag is tested first, so a level left early reads "not finished" whatever its
// completed field holds.
std::string FormatResultLine(const LevelRecord& r, bool finished) {
  char line[120];
  std::snprintf(line, sizeof line, "level %d: budget %d -> %d, profit %d, %s", r.level, r.startBudget, r.finishBudget,
                r.profit(),
                !finished     ? "not finished"
                : r.completed ? "completed"
                              : "game over");
  return line;
}

std::string FormatSummary(const std::vector<LevelRecord>& records) {
  // Returning here keeps n at 1 or more below, which both divisions by n and the median's indexing
  // rely on.
  if (records.empty()) return "summary: 0 levels";
  std::vector<int> profits;
  int completed = 0, bought = 0, sold = 0;
  double total = 0;
  for (const LevelRecord& r : records) {
    profits.push_back(r.profit());
    completed += r.completed;
    bought += r.bought;
    sold += r.sold;
    total += r.profit();
  }
  std::sort(profits.begin(), profits.end());
  size_t n = profits.size();
  // With an even count the median is the mean of the two middle values: sorted profits -10, 5, 15,
  // 40 give (5 + 15) / 2.0 = 10.0. Dividing by 2.0 keeps a half that integer division would drop.
  double median = n % 2 ? profits[n / 2] : (profits[n / 2 - 1] + profits[n / 2]) / 2.0;
  char line[200];
  std::snprintf(line, sizeof line,
                "summary: %zu levels, %d completed, win rate %.1f%%, mean profit %.1f, median profit %.1f, bought %d, "
                "sold %d",
                n, completed, 100.0 * completed / n, total / n, median, bought, sold);
  return line;
}
