// The game's tuning values in one place, each with the reason for its value.
#pragma once

namespace tuning {

// The money each level starts with: enough for two or three stall visits.
inline constexpr int kPlayerStartBudget = 100;

}  // namespace tuning
