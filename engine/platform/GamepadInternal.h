// The window display's gamepad list (SDL game controllers); platform-internal.
#pragma once
#include <SDL.h>

namespace engine::gamepads {

void HandleEvent(const SDL_Event& e);  // device added/removed, left-stick motion
void CloseAll();
SDL_GameController* First();

}  // namespace engine::gamepads
