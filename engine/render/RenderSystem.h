// Draws the current world each rendered frame: for every enabled camera (in depth
// order) the opaque objects, batched by mesh and material state and drawn instanced,
// then blended objects (fade/transparent materials, sprites, world text) sorted back
// to front; then the overlay passes (canvas, GUI) and the screen-space Draw2D list.
// Needs a current GL context with the game's frame bound (Display::BeginRender); with
// none it still runs the overlay passes and drops the 2D list, so game logic in them
// behaves the same in headless runs that take no pictures.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

namespace gl {
class Renderer;
}
class Camera;

struct RenderStats {
  int drawCalls = 0;
  int instances = 0;
  int quads = 0;
};

class RenderSystem : public WorldSystem {
 public:
  RenderSystem();
  ~RenderSystem() override;

  void Render(World& world) override;
  // A pass run after the 3D scene and before the 2D list is drawn, lower order first
  // (canvas widgets, then the OnGUI pass); it queues its drawing with Draw2D.
  void AddOverlay(int order, std::function<void(World&)> pass);
  const RenderStats& lastStats() const { return stats_; }

 private:
  struct Frame;
  void DrawCamera(Camera& camera);
  void RunOverlays(World& world);
  std::unique_ptr<gl::Renderer> gl_;
  std::unique_ptr<Frame> frame_;  // reused lists, to spare allocations
  std::vector<std::pair<int, std::function<void(World&)>>> overlays_;
  RenderStats stats_;
};

}  // namespace engine
