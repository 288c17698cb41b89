// The canvas and its panels.
#include "content/ui/ScreensContent.h"

#include "engine/scene/World.h"
#include "game/ui/CanvasController.h"

using namespace engine;

void BuildScreens(World& world) {
  Entity& canvas = world.CreateEntity("Canvas");
  CanvasController& cc = canvas.AddComponent<CanvasController>();
  cc.menu = &world.CreateEntity("Menu", &canvas.transform());
  cc.hud = &world.CreateEntity("Hud", &canvas.transform());
  cc.pause = &world.CreateEntity("Pause", &canvas.transform());
}
