// A bare world over fake services for the game core's unit tests, with the shared
// statics (state, time scale, saved-data defaults) put back after each test.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/core/GameController.h"
#include "tests/support/FakeServices.h"

class CoreFixture : public ::testing::Test {
 protected:
  FakeServices fakes = MakeFakeServices();
  FakePreferenceStore& prefs = *fakes.prefs;
  RecordingAnalytics& analytics = *fakes.analytics;
  RecordingSocialSdk& social = *fakes.social;
  RecordingHaptics& haptics = *fakes.haptics;
  std::unique_ptr<engine::World> world;

  void SetUp() override {
    engine::Services::Use(std::move(fakes.set));
    engine::Input::Reset();
    engine::Time::timeScale = 1;
    GameController::State = GameState::Starting;
    world = std::make_unique<engine::World>();
  }
  void TearDown() override {
    world.reset();
    GameController::Datas = DefaultDatas();
    GameController::IsVibration = true;
    GameController::Level = 1;
    engine::Time::timeScale = 1;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine::Input::BeginFrame(1.0f / 60);
      world->Step(1.0f / 60);
    }
  }
};
