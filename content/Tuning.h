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

// --- Screens and HUD ---
// The level-completed screen stays this long before the next level loads: time to
// read the balance and the profit, short enough to keep the game moving.
inline constexpr float kLevelCompletedReplayDelay = 3.0f;

// --- Camera, light and steering ---
// The rig sits behind and above the character (who stands at the origin): high enough
// to see the next stalls over the character's head, close enough to read the labels.
inline constexpr float kCameraHeight = 6.5f;
inline constexpr float kCameraBack = -7.0f;
// Looking down onto the road: the character sits in the lower third of the portrait frame.
inline constexpr float kCameraPitch = 30.0f;
// A narrowish lens flattens the road a little, as phone runner games do.
inline constexpr float kCameraFieldOfView = 55.0f;
// Fog from just past the next segment to the far tiles, so the road fades into the sky.
inline constexpr float kFogStart = 28.0f;
inline constexpr float kFogEnd = 70.0f;
// How far either side of the road's centre the character may steer: its volume then
// reaches a stall or buyer on that side without leaving the road.
inline constexpr float kSteerHalfWidth = 1.5f;

}  // namespace tuning
