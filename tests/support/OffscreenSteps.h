// Steps a world as the headless game loop does when pictures are wanted: each frame at
// 1/60 s, input begun, rendered to the offscreen display and presented.
#pragma once
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/scene/World.h"

inline void StepRendered(engine::World& world, engine::Display& display, int frames) {
  for (int i = 0; i < frames; ++i) {
    engine::Input::BeginFrame(1.0f / 60);
    world.SetRenderingEnabled(display.BeginRender());
    world.Step(1.0f / 60);
    display.Present();
  }
}
