// The pointer as game code sees it: a press that a control takes (a button, the name
// input, a slider) belongs to it from its press to its release, and is not a tap on the
// game — so tapping the name input does not start the run, and pressing the pause
// button does not start a drag. Presses on panels and labels still reach the game.
//
// Per frame (Input's edges; "owned" = the press landed on a widget):
//   press, not owned   Down true,  Held true while held, Up true on release
//   press, owned       Down false, Held false,           Up false on its release
#pragma once

namespace GamePointer {
bool Down();
bool Held();
bool Up();
// Forgets a widget-owned press (a new world, tests).
void Reset();
}  // namespace GamePointer
