// A small world with physics for the physics tests: entity builders and a behaviour
// that writes every trigger callback it hears into a shared log.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::testing {

// "<listener> enter|stay|exit <other>", one line per callback.
struct TriggerLog : Behaviour {
  std::vector<std::string>* lines = nullptr;
  void Write(const char* what, Collider& other) {
    lines->push_back(entity().name + " " + what + " " + other.entity().name);
  }
  void OnTriggerEnter(Collider& other) override { Write("enter", other); }
  void OnTriggerStay(Collider& other) override { Write("stay", other); }
  void OnTriggerExit(Collider& other) override { Write("exit", other); }
};

class PhysicsTest : public ::testing::Test {
 public:
  void SetUp() override {
    Time::timeScale = 1;
    Time::fixedDeltaTime = 0.02f;
  }

  // One frame of exactly one fixed step; returns the callbacks heard during it.
  std::vector<std::string> Step() {
    log.clear();
    world.Step(Time::fixedDeltaTime);
    return log;
  }

  Entity& Make(const std::string& name, Vec3 position) {
    Entity& e = world.CreateEntity(name);
    e.transform().SetPosition(position);
    return e;
  }
  BoxCollider& AddBox(Entity& e, Vec3 size, bool trigger) {
    auto& c = e.AddComponent<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    return c;
  }
  SphereCollider& AddSphere(Entity& e, float radius, bool trigger) {
    auto& c = e.AddComponent<SphereCollider>();
    c.radius = radius;
    c.isTrigger = trigger;
    return c;
  }
  Rigidbody& AddBody(Entity& e, bool kinematic = false, bool gravity = false) {
    auto& rb = e.AddComponent<Rigidbody>();
    rb.isKinematic = kinematic;
    rb.useGravity = gravity;
    return rb;
  }
  void Listen(Entity& e) { e.AddComponent<TriggerLog>().lines = &log; }

  World world;
  PhysicsWorld& physics = PhysicsWorld::Of(world);
  std::vector<std::string> log;
};

}  // namespace engine::testing
