// Level progression events for the analytics service: "level_" and the level number
// with at least five digits; the once-per-installation "level_00000" pair, kept by
// the preference int "LevelZero".
#pragma once
#include <string>

#include "engine/services/Services.h"

inline constexpr const char* kLevelZeroKey = "LevelZero";

std::string LevelEventName(int level);
// The run's score as an event score: truncated toward zero; 0 when not a number.
int EventScore(float score);
// Start of the main scene: the first start ever also sends start and complete of
// "level_00000", then every start sends start of the level being played.
void ReportLevelStart(int level);
void ReportLevelEnd(engine::ProgressionStatus status, int level, float score);
