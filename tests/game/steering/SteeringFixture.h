// A physics world holding one steerable character (kinematic body, "MeshCont" model,
// budget label) between two clamp corners, stepped one physics step a frame.
#pragma once
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/PlayerBlocksBusterController.h"
#include "tests/game/core/CoreFixture.h"

class SteeringFixture : public CoreFixture {
 protected:
  static constexpr float kStep = 0.02f;  // exactly one physics step a frame
  engine::Entity* body = nullptr;
  engine::Entity* model = nullptr;
  engine::Entity* label = nullptr;
  PlayerBlocksBusterController* steering = nullptr;

  void SetUp() override {
    CoreFixture::SetUp();
    engine::PhysicsWorld::Of(*world);
    body = &world->CreateEntity("Player");
    engine::Rigidbody& rb = body->AddComponent<engine::Rigidbody>();
    rb.isKinematic = true;
    model = &world->CreateEntity("MeshCont", &body->transform());
    label = &world->CreateEntity("BudgetTextContainer", &body->transform());
    label->transform().SetLocalPosition({0, 2.2f, 0});
    steering = &body->AddComponent<PlayerBlocksBusterController>();
    steering->budgetText = label;
    SetClamps(-1.5f, 1.5f);
    GameController::State = GameState::Playing;
  }

  void SetClamps(float minX, float maxX) {
    steering->clamps = {&Corner({minX, -100, -100}), &Corner({maxX, 100, 100})};
  }

  engine::Entity& Corner(engine::Vec3 at) {
    engine::Entity& e = world->CreateEntity("Corner");
    e.transform().SetPosition(at);
    return e;
  }

  // One frame with the given pointer events fed first.
  template <class Feed>
  void Frame(Feed feed, float dt = kStep) {
    engine::Input::BeginFrame(dt);
    feed();
    world->Step(dt);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame([] {});
  }
  void Press(float x) {
    Frame([&] { engine::Input::FeedPointer(engine::PointerEvent::Down, x, 300); });
  }
  void MoveTo(float x) {
    Frame([&] { engine::Input::FeedPointer(engine::PointerEvent::Move, x, 300); });
  }
  void Release(float x) {
    Frame([&] { engine::Input::FeedPointer(engine::PointerEvent::Up, x, 300); });
  }
  // A press at `from`, moves of `stride` pixels to `to`, then the release.
  void Drag(float from, float to, float stride = 10) {
    Press(from);
    float dir = to > from ? 1.0f : -1.0f;
    for (float x = from; dir * (to - x) > 0;) {
      x = dir * (to - x) > stride ? x + dir * stride : to;
      MoveTo(x);
    }
    Release(to);
  }

  float X() const { return body->transform().position().x; }
  // The model's yaw in degrees, -180 ... 180.
  float Yaw() const {
    float y = model->transform().eulerAngles().y;
    return y > 180 ? y - 360 : y;
  }
};
