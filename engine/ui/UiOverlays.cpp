// Canvas drawing and the GUI pass, registered as render-system overlays.
#include "engine/ui/UiOverlays.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDraw.h"
#include "engine/ui/Gui.h"

namespace engine {

// Lays out and draws each root canvas, then the open drop-down list, and runs the GUI pass as a
// separate overlay.
void DrawCanvases(World& world) {
  for (Canvas* c : RootCanvases(world)) {
    c->LayOut();
    DrawCanvas(*c);
  }
  DrawOpenDropdown();
}

void RunGuiOverlay(World& world) {
  // Resets first, so a tint or matrix left by the previous pass does not carry over.
  Gui::BeginPass();
  world.RunGuiPass();
}

void AddUiOverlays(RenderSystem& renderSystem) {
  renderSystem.AddOverlay(kCanvasOverlayOrder, DrawCanvases);
  renderSystem.AddOverlay(kGuiOverlayOrder, RunGuiOverlay);
}

}  // namespace engine
