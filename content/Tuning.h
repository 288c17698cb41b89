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
// Rivals in the main scene: none, the game is a solo run (the bots demo turns them on).
inline constexpr int kBotCount = 0;
// A rival's walking pace: a brisk stroll next to a character about 2 units tall.
inline constexpr float kBotWalkSpeed = 2.5f;
// Rivals in the bots demo: with the stand-in player, one more row than the result board holds.
inline constexpr int kDemoBotCount = 5;
// Height of name and score labels above a character's feet: just over its cap.
inline constexpr float kNameLabelHeight = 2.45f;
// A floating score rises at this pace (units per second) so it clears the name label.
inline constexpr float kScoreRiseSpeed = 0.8f;
// Seconds for a floating score to fade out completely.
inline constexpr float kScoreFadeTime = 1.2f;

// --- Screens and HUD ---
// The level-completed screen stays this long before the next level loads: time to
// read the balance and the profit, short enough to keep the game moving.
inline constexpr float kLevelCompletedReplayDelay = 3.0f;

// --- Camera, light and steering ---
// The rig sits behind and above the character (who stands at the origin): high enough
// to see two tiles of stalls ahead over the character's head, far enough back that the
// stall or buyer being traded with stays whole at the frame's side.
inline constexpr float kCameraHeight = 10.5f;
inline constexpr float kCameraBack = -8.5f;
// Looking down the road toward the horizon: the character sits in the lower third of
// the portrait frame, with most of the screen showing what comes next.
inline constexpr float kCameraPitch = 36.0f;
// A wide lens, so that a portrait screen still shows the stalls beside the character.
inline constexpr float kCameraFieldOfView = 72.0f;
// Fog from just past the next segment to the far tiles, so the road fades into the sky.
inline constexpr float kFogStart = 28.0f;
inline constexpr float kFogEnd = 70.0f;
// How far either side of the road's centre the character may steer: its volume then
// reaches a stall or buyer on that side without leaving the road.
inline constexpr float kSteerHalfWidth = 1.5f;

// --- Road, stalls and prices ---
// One tile is a short block: a stall and its neighbour fit on it, and at the road's
// speed of 12 units a second a tile passes in under a second.
inline constexpr float kTileLength = 10.0f;
// Eight tiles make one segment, so every tile keeps its place in the segment pattern,
// and the finish line arrives before the level's segments run out.
inline constexpr int kTilesToPreSpawn = 8;
// Three empty tiles give the player a moment to take in the road before the first stall.
inline constexpr int kTilesWithoutItem = 3;
// The first tile starts a little behind the character, so the road fills the bottom
// of the screen from the first frame.
inline constexpr float kRoadStartZ = -6.0f;
// The road at full lane width with a kerb and pavement either side.
inline constexpr float kRoadHalfWidth = 2.6f;
inline constexpr float kPavementWidth = 1.2f;
// Stalls and buyers stand on the pavement, facing the road.
inline constexpr float kTraderSideX = 3.4f;
// Their volumes reach in to 1.1 from the centre: a character in the middle lane
// passes both sides untouched, one steered to a side trades there.
inline constexpr float kTraderReach = 2.3f;
// Along the road a stall's volume is long enough to stand in while the first fruit
// is picked up at the road's speed.
inline constexpr float kStallVolumeDepth = 5.0f;
// Fruit costs about 10 at a stall and buyers pay about 13, about three fruit each:
// a careful round of trades earns about 3 a fruit; fruit knocked off or never sold
// is money lost.
inline constexpr int kAverageSellPrice = 10;
inline constexpr int kAverageBuyPrice = 13;
inline constexpr int kAverageBuyQuantity = 3;
// A pedestrian crosses on each stall and buyer tile: a reason to steer with care.
inline constexpr bool kHasPedestrians = true;
// Pedestrians start far out on the verges, so a crossing reaches the middle of the
// road about when their tile reaches the character.
inline constexpr float kPedestrianStartX = 12.0f;

// --- Trades and money ---
// A fruit every 0.3 s: fast enough to buy while the road is still passing the stall
// (the first fruit must come within the half second the volumes overlap at speed).
inline constexpr float kPickUpTime = 0.3f;
// The road waits under a second after a sale: long enough to see the fruit go.
inline constexpr float kBuyerWaitTime = 0.8f;
// After paying a stall the road moves on half a second after the money arrives
// (the wait counts on from the end of the 0.5 s flight, which stands at 1).
inline constexpr float kLanguuWaitTime = 1.5f;
// The character's volume: narrow enough to pass between both sides of the road in
// the middle, deep enough to stay inside a buyer while the road stops.
inline constexpr float kPlayerVolumeWidth = 1.0f;
inline constexpr float kPlayerVolumeDepth = 1.2f;
// Where the fruit stack sits: at the character's belly, a little in front.
inline constexpr float kFruitHolderHeight = 0.55f;
inline constexpr float kFruitHolderForward = 0.35f;
// Profit bubbles pop just above the character's head.
inline constexpr float kProfitBubbleHeight = 2.9f;
// The budget label's canvas: 100 canvas units to a world unit; digits half a unit tall,
// readable behind the character without running off the screen at the road's edge.
inline constexpr float kBudgetCanvasScale = 0.01f;
inline constexpr int kBudgetFontSize = 48;
// Ground shadows, world units across: a figure's feet, and a stall's counter with its seller.
inline constexpr float kFigureShadowSize = 1.5f;
inline constexpr float kStallShadowWidth = 3.8f, kStallShadowDepth = 4.6f;
// Traders stand at the road's level with the pavement (0.15 high) around their feet.
inline constexpr float kTraderShadowLift = 0.17f;
inline constexpr float kBudgetBackingWidth = 180, kBudgetBackingHeight = 70;  // its pill, canvas units
// Money notes are small, so they fly past close to the camera without hiding the road,
// yet large enough that the amount on their tag reads at the frame's edge.
inline constexpr float kMoneyItemScale = 0.6f;
// A buyer's volume along the road: the character stays inside while handing over.
inline constexpr float kBuyerVolumeDepth = 3.0f;
// The buyer's bubble floats over its head, large enough that its price reads on a phone.
inline constexpr float kBuyerBubbleHeight = 2.9f;
inline constexpr float kBuyerBubbleScale = 0.65f;
inline constexpr float kBuyerBubbleInward = 0.8f;  // toward the road
// A quick fade of the buyer's bubble when the player leaves.
inline constexpr float kBuyerBubbleFadeTime = 0.4f;
// A buyer who wants nothing fades its bubble when the player is about a tile away.
inline constexpr float kBuyerFadeDistance = 10.0f;
// The budget label swells by a third when money arrives.
inline constexpr float kWobbleHeight = 0.35f;

}  // namespace tuning
