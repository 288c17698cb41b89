// Progression event names and the first-start pair.
#include "game/core/Progression.h"

#include <cmath>
#include <cstdio>
#include <limits>

using namespace engine;

// Builds the level names and int scores that the start and end reports send to analytics.
std::string LevelEventName(int level) {
  char digits[32];
  // The width pads but does not cut: 7 gives "level_00007" and 123456 gives "level_123456".
  std::snprintf(digits, sizeof digits, "%05d", level);
  return std::string("level_") + digits;
}

int EventScore(float score) {
  // Casting NaN or a float outside the int range is undefined behaviour, so these cases are
  // settled before the cast.
  if (std::isnan(score)) return 0;
  constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
  if (score >= kMax) return std::numeric_limits<int>::max();
  if (score <= -kMax) return std::numeric_limits<int>::min();
  return static_cast<int>(score);
}

void ReportLevelStart(int level) {
  Analytics& analytics = Services::Analytics();
  PreferenceStore& prefs = Services::Prefs();
  if (prefs.GetInt(kLevelZeroKey, 0) == 0) {
    prefs.BeginGroup();  // the flag and its two events land together
    // The stored 1 keeps the level-zero pair from being sent at later starts.
    prefs.SetInt(kLevelZeroKey, 1);
    analytics.AddProgressionEvent(ProgressionStatus::Start, LevelEventName(0));
    analytics.AddProgressionEvent(ProgressionStatus::Complete, LevelEventName(0));
    prefs.CommitGroup();
  }
  analytics.AddProgressionEvent(ProgressionStatus::Start, LevelEventName(level));
}

void ReportLevelEnd(ProgressionStatus status, int level, float score) {
  Services::Analytics().AddProgressionEvent(status, LevelEventName(level), EventScore(score));
}
