// "error-overlay-demo": a button that logs an error, under the error overlay, so a
// developer can see how a device shows run-time errors.
#include "content/devpanel/SettingsPanelContent.h"
#include "content/ui/UiKit.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

using namespace engine;

void BuildErrorOverlayDemo(World& w) {
  Entity& cam = w.CreateEntity("Main Camera");
  cam.tag = "MainCamera";
  cam.AddComponent<Camera>().backgroundColor = {0.2f, 0.25f, 0.4f, 1};
  Entity& canvas = w.CreateEntity("Canvas");
  canvas.AddComponent<Canvas>();
  Entity& hint = ui::Place(w, canvas.transform(), "Hint", {0.5f, 0.5f}, {0, 80}, {480, 80});
  ui::Label(w, hint, "Errors show at the top of the screen\nand fade out in three seconds.", 24, ui::kMuted);
  Entity& button = ui::Place(w, canvas.transform(), "LogErrorButton", {0.5f, 0.5f}, {0, -40}, {300, 84});
  ui::Rounded(button, ui::kDanger).raycastTarget = true;
  ui::Drop(button, 5, 0.3f);
  ui::Label(w, button, "Log an error", 32, ui::kWhite);
  button.AddComponent<Button>().onClick.AddListener(
      [] { Log::Error("Stall 3: price table has no row for fruit \"Kiwi\""); });
  BuildErrorOverlay(w);
}
