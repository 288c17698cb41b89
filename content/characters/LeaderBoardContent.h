// The leaderboard widget the screens place: row widgets driven by LeaderBoard. HUD
// boards are compact rows (place and name); result boards sit on a rounded panel, with
// a rank badge per row, and shrink to the rows they show.
#pragma once

namespace engine {
class World;
class Transform;
}  // namespace engine
class LeaderBoard;

// Builds a board under `parent` (a canvas widget). Its RectTransform is anchored at the
// top centre of the parent with its pivot at its own top edge, so a board that shrinks
// keeps its top row in place; callers move it by anchors and anchoredPosition.
LeaderBoard& BuildLeaderBoard(engine::World& world, engine::Transform* parent, bool resultMode);

// The height of a result board showing `rows` rows, canvas units.
float ResultBoardHeight(int rows);

class GameController;
// The board colours and the player's colour, chosen so every name reads at 4.5:1: rows
// on navy in the HUD, the player's row inset darker on the result panel, and a light
// red for the player that reads on both.
void StyleLeaderBoardColours(GameController& gc);
