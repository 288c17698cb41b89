// Canvas drawing and the GUI pass, once per rendered frame.
#include "engine/ui/CanvasSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDraw.h"
#include "engine/ui/Gui.h"

namespace engine {

void CanvasSystem::Render(World& world) {
  for (Canvas* c : RootCanvases(world)) {
    c->LayOut();
    DrawCanvas(*c);
  }
  DrawOpenDropdown();
  Gui::BeginPass();
  world.RunGuiPass();
}

}  // namespace engine
