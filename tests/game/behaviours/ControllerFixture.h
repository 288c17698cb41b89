// A world with physics for the movement-controller tests: bodies to drive, the game
// state, and pointer input fed frame by frame from a timed script.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerScript.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "game/core/GameController.h"
#include "tests/support/VecExpect.h"

class ControllerTest : public ::testing::Test {
 public:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    engine::Input::Reset();
    engine::Input::SetScreenSize(540, 960);
    engine::Time::timeScale = 1;
    GameController::State = GameState::Playing;
  }
  void TearDown() override {
    world.reset();
    GameController::State = GameState::Starting;
  }

  // Starts over in a new, empty world.
  void Fresh() {
    world.reset();
    world = std::make_unique<engine::World>();
    body = nullptr;
    frame = 0;
    engine::Input::Reset();
    engine::Input::SetScreenSize(540, 960);
  }

  // A gravity-bound body at pos carrying the controller C.
  template <class C>
  C& MakeBody(engine::Vec3 pos) {
    engine::Entity& e = world->CreateEntity("body");
    e.transform().SetPosition(pos);
    e.AddComponent<engine::SphereCollider>();
    body = &e.AddComponent<engine::Rigidbody>();
    return e.AddComponent<C>();
  }

  // Frames of the script, counted on from the last call (frame 0 is the first).
  void Play(const std::string& script, int frames) {
    engine::PointerScript parsed = engine::ParsePointerScript(script);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    size_t cursor = 0;
    while (cursor < parsed.events.size() && parsed.events[cursor].frame < frame) ++cursor;
    for (int end = frame + frames; frame < end; ++frame) {
      engine::Input::BeginFrame(kFrame);
      engine::FeedScriptFrame(parsed, cursor, frame);
      world->Step(kFrame);
    }
  }

  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  engine::Rigidbody* body = nullptr;
  int frame = 0;
};
