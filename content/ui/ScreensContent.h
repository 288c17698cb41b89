// The screens of the main scene: the canvas with the start menu, HUD, pause panel
// and result screens, driven by CanvasController.
#pragma once

namespace engine {
class World;
}

void BuildScreens(engine::World& world);
