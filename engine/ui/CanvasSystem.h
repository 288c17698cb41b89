// The world system that draws the user interface after the 3D pass: lays out and draws
// every active canvas (in sorting order), then the open drop-down list, then runs the
// immediate-mode GUI pass (every behaviour's OnGUI). Add it after the render system.
#pragma once
#include "engine/scene/World.h"

namespace engine {

class CanvasSystem : public WorldSystem {
 public:
  void Render(World& world) override;
};

}  // namespace engine
