// Whether the game runs inside the development editor (marketroad-dev sets it at start).
// Development aids read it: per-frame re-skinning, gizmos; the error overlay stays
// quiet there, since the editor shows errors itself.
#pragma once
#include <functional>

namespace DevHost {
inline bool isEditor = false;
// Set by marketroad-dev only; empty in the game, so the calls below do nothing there.
inline std::function<void()> onGameControllerCreated;  // runs the project set-up
inline std::function<void()> setGameViewScale, saveOpenScenes, playerSettingsChange;
}  // namespace DevHost

namespace A {
// The development editor's operations; empty outside it.
inline void SetGameViewScale() {
  if (DevHost::setGameViewScale) DevHost::setGameViewScale();
}
inline void SaveOpenScenes() {
  if (DevHost::saveOpenScenes) DevHost::saveOpenScenes();
}
inline void PlayerSettingsChange() {
  if (DevHost::playerSettingsChange) DevHost::playerSettingsChange();
}
}  // namespace A
