// The canvas and its screens, in drawing order: HUD, menu, result screens, pause,
// the settings panel (the player's, or the developer's in the development build).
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
  // The player's settings in the game; the developer's saved-data panel in the
  // development build, where Settings opens it instead.
  if (DevHost::isEditor) {
    BuildSettingsPanel(world, &canvas.transform());
  } else {
    ui::BuildPlayerSettings(world, canvas.transform());
    BuildErrorOverlay(world);
  }
}
