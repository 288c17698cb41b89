// The development aids marketroad-dev turns on before the game runs: "inside the
// development editor", the editor's hooks for A, and Dbg's debug lines drawn.
#pragma once

namespace DevAids {

// Marks the run as inside the development editor, binds the project set-up to the game
// controller's creation and A::PlayerSettingsChange to writing the player settings, and
// makes Dbg hand its pieces to the debug-line drawing.
void TurnOn();

}  // namespace DevAids
