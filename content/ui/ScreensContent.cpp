// The canvas and its screens, in drawing order: HUD, menu, result screens, pause,
// the developer settings panel; in the developer build, the frame-rate label on top.
#include "content/ui/ScreensContent.h"

#include "content/devpanel/SettingsPanelContent.h"
#include "content/ui/ScreenParts.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/devpanel/DevHost.h"
#include "game/ui/CanvasController.h"

using namespace engine;

void BuildScreens(World& world) {
  Entity& canvas = world.CreateEntity("Canvas");
  canvas.AddComponent<Canvas>();
  CanvasController& cc = canvas.AddComponent<CanvasController>();
  ui::BuildHud(world, canvas.transform(), cc);
  ui::BuildMenu(world, canvas.transform(), cc);
  ui::BuildResultScreens(world, canvas.transform(), cc);
  ui::BuildPausePanel(world, canvas.transform(), cc);
  BuildSettingsPanel(world, &canvas.transform());
  if (DevHost::isEditor) ui::BuildFpsLabel(world, canvas.transform());
}
