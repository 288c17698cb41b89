// A small world for the debug-line tests of marketroad-dev and of the game: a camera over
// a plain background, a render system, and a behaviour drawing one red Dbg line a frame.
#pragma once
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Entity.h"
#include "engine/scene/World.h"
#include "toolkit/curves/Dbg.h"

// Draws a horizontal line at height y across the view every Update while draw is on.
struct LineDrawer : engine::Behaviour {
  float y = 0;
  bool draw = true;
  void Update() override {
    if (draw) Dbg::Line({-3, y, 0}, {3, y, 0}, engine::Color::Red());
  }
};

struct DebugLineScene {
  std::unique_ptr<engine::Display> display;
  engine::World world;
  engine::Camera* camera = nullptr;
  LineDrawer* drawer = nullptr;

  DebugLineScene() {
    unsetenv("DISPLAY");
    display = engine::CreateHeadlessDisplay({});
    camera = &world.CreateEntity("Main Camera").AddComponent<engine::Camera>();
    camera->entity().tag = "MainCamera";
    camera->transform().SetPosition({0, 0, -5});
    camera->backgroundColor = engine::Color::Blue();
    world.AddSystem<engine::RenderSystem>();
    drawer = &world.CreateEntity("Drawer").AddComponent<LineDrawer>();
  }

  // One frame, rendered or not; the picture (RGBA rows from the top) when rendered,
  // empty when no offscreen context can be made.
  std::vector<uint8_t> Frame(bool render = true) {
    bool drawn = render && display->BeginRender();
    world.SetRenderingEnabled(drawn);
    world.Step(1.0f / 60);
    if (!drawn) return {};
    display->Present();
    return display->ReadFrame();
  }

  // The screen row (from the bottom) of a world height at the scene's centre.
  int RowOf(float y) const { return int(camera->WorldToScreenPoint({0, y, 0}).y); }

  // Red pixels in screen rows [from, to) counted from the bottom; all rows when to is 0.
  int RedPixels(const std::vector<uint8_t>& rgba, int from = 0, int to = 0) const {
    int w = display->width(), h = display->height(), n = 0;
    if (to == 0) to = h;
    for (int row = std::max(from, 0); row < std::min(to, h); ++row)
      for (int x = 0; x < w; ++x) {
        const uint8_t* p = &rgba[(size_t(h - 1 - row) * w + x) * 4];
        n += p[0] > 200 && p[1] < 60 && p[2] < 60;
      }
    return n;
  }
  // The background shows at the bottom-left corner: the frame was drawn.
  bool BackgroundShows(const std::vector<uint8_t>& rgba) const {
    const uint8_t* p = &rgba[(size_t(display->height() - 1) * display->width()) * 4];
    return p[0] < 30 && p[1] < 30 && p[2] > 200;
  }
};
