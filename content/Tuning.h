// The game's tuning values in one place, each with the reason for its value.
#pragma once

namespace tuning {

// The money each level starts with: enough for two or three stall visits.
inline constexpr int kPlayerStartBudget = 100;

// --- Leaderboard and characters ---
// HUD board widgets: two leaders and the player's own row, small enough for a corner.
inline constexpr int kHudBoardRows = 3;
// Result board widgets: room for the player and four rivals without crowding the screen.
inline constexpr int kResultBoardRows = 5;

}  // namespace tuning
