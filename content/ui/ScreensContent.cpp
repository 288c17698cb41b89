// The canvas and its screens, in drawing order: HUD, menu, result screens, pause,
// the settings panel (the player's, or the developer's in the development build); in the
// development build, the frame-rate label on top.
#include "content/ui/ScreensContent.h"

#include "content/devpanel/SettingsPanelContent.h"
#include "content/ui/ScreenParts.h"
#include "content/ui/UiKit.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/devpanel/DevHost.h"
#include "game/ui/CanvasController.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/FpsCounter.h"

using namespace engine;

namespace {

// The developer build's frame-rate label: a small card in the lower left corner, over
// every screen, written about once a second by the FPS counter.
void BuildFpsLabel(World& w, Transform& canvas) {
  Entity& card = ui::Place(w, canvas, "Fps", {0, 0}, {52, 18}, {92, 28});
  ui::Rounded(card, ui::kCard, 10);
  FormatTxt& label = card.AddComponent<FormatTxt>();
  label.format = "(data) FPS";
  label.txt = &ui::Label(w, card, "", 16, ui::kWhite);
  card.AddComponent<FpsCounter>().fps = &label;
}

}  // namespace

void BuildScreens(World& world) {
  Entity& canvas = world.CreateEntity("Canvas");
  canvas.AddComponent<Canvas>();
  CanvasController& cc = canvas.AddComponent<CanvasController>();
  ui::BuildHud(world, canvas.transform(), cc);
  ui::BuildMenu(world, canvas.transform(), cc);
  ui::BuildResultScreens(world, canvas.transform(), cc);
  ui::BuildPausePanel(world, canvas.transform(), cc);
  // The player's settings in the game; the developer's saved-data panel in the
  // development build, where Settings opens it instead, with the frame rate over all.
  if (DevHost::isEditor) {
    BuildSettingsPanel(world, &canvas.transform());
    BuildFpsLabel(world, canvas.transform());
  } else {
    ui::BuildPlayerSettings(world, canvas.transform());
    BuildErrorOverlay(world);
  }
}
