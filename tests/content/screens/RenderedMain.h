// The main scene running headless with the content's systems over an offscreen display,
// for tests that render its frames: "Main" loaded and laid out, the log captured.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "content/Content.h"
#include "engine/platform/Display.h"
#include "tests/content/screens/ScreenDriver.h"
#include "tests/support/LogCapture.h"

class RenderedMain : public ::testing::Test {
 protected:
  LogCapture log;
  GameHarness game;
  ScreenDriver screens{game};
  std::unique_ptr<engine::Display> display = engine::CreateHeadlessDisplay({});

  // Two frames after the load, so the screens are laid out.
  void SetUp() override {
    unsetenv("DISPLAY");
    AddContentSystems(game.world(), *display);
    game.Load("Main");
    game.Step(2);
  }
};
