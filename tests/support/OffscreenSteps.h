// Render tests' offscreen start and frame loop: a headless display at the game's
// 540×960, and the world stepped as the headless game loop does when pictures are wanted.
#pragma once
#include <stdlib.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

// The screen size and input state of a fresh run and a headless display; DISPLAY is
// cleared so that an X server in the test's environment is never used.
inline std::unique_ptr<engine::Display> StartOffscreen() {
  unsetenv("DISPLAY");
  engine::Screen::width = 540;
  engine::Screen::height = 960;
  engine::Input::Reset();
  return engine::CreateHeadlessDisplay({});
}

// Each frame at 1/60 s: input begun, rendered to the display and presented.
inline void StepRendered(engine::World& world, engine::Display& display, int frames) {
  for (int i = 0; i < frames; ++i) {
    engine::Input::BeginFrame(1.0f / 60);
    world.SetRenderingEnabled(display.BeginRender());
    world.Step(1.0f / 60);
    display.Present();
  }
}
