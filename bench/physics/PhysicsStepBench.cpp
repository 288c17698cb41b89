// One fixed physics step (placement sync, Bullet step, write-back, trigger scan and
// callbacks) for the game's worst case and for a larger scene, for scale.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

struct CountTriggers : Behaviour {
  int heard = 0;
  void OnTriggerEnter(Collider&) override { ++heard; }
  void OnTriggerStay(Collider&) override { ++heard; }
  void OnTriggerExit(Collider&) override { ++heard; }
};

Entity& Volume(World& w, Transform* parent, Vec3 local, Vec3 size, bool trigger) {
  Entity& e = w.CreateEntity("volume", parent);
  e.transform().SetLocalPosition(local);
  auto& box = e.AddComponent<BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
  return e;
}

Rigidbody& Fruit(World& w, Vec3 at) {
  Entity& e = Volume(w, nullptr, at, {0.3f, 0.3f, 0.3f}, false);
  e.transform().SetPosition(at);
  return e.AddComponent<Rigidbody>();
}

// A road of 40 tiles moving toward the camera, each with a stall, a buyer, a
// pedestrian and a house volume; the character's kinematic body and trigger; 30
// loose fruit falling onto the road, dropped again every 50 steps.
void BM_GameWorstCase(benchmark::State& state) {
  World world;
  PhysicsWorld& physics = PhysicsWorld::Of(world);
  Entity& road = world.CreateEntity("road");
  for (int t = 0; t < 40; ++t) {
    Entity& tile = world.CreateEntity("tile", &road.transform());
    tile.transform().SetLocalPosition({0, 0, 4.0f * t});
    Volume(world, &tile.transform(), {0, -0.5f, 0}, {6, 1, 4}, false);    // road surface
    Volume(world, &tile.transform(), {-2, 1, 0}, {1.5f, 2, 1.5f}, true);  // stall or buyer
    Volume(world, &tile.transform(), {2, 1, 0}, {1.5f, 2, 1.5f}, true);
    Volume(world, &tile.transform(), {0.5f, 1, 1}, {0.6f, 2, 0.6f}, true);         // pedestrian
    if (t == 39) Volume(world, &tile.transform(), {0, 1, 0}, {6, 2, 0.5f}, true);  // finish
  }
  Entity& player = world.CreateEntity("player");
  player.transform().SetPosition({0, 1, 2});
  auto& volume = player.AddComponent<BoxCollider>();
  volume.size = {1, 2, 1};
  volume.isTrigger = true;
  auto& body = player.AddComponent<Rigidbody>();
  body.isKinematic = true;
  auto& heard = player.AddComponent<CountTriggers>();
  std::vector<Rigidbody*> fruit;
  for (int i = 0; i < 30; ++i) fruit.push_back(&Fruit(world, {-1.5f + 0.1f * i, 2.0f + 0.3f * (i % 5), 2}));

  int step = 0;
  for (auto _ : state) {
    road.transform().SetPosition({0, 0, -0.05f * (step % 400)});
    body.MovePosition({std::sin(step * 0.05f) * 2, 1, 2});
    if (step % 50 == 0)
      for (int i = 0; i < 30; ++i) fruit[i]->SetPosition({-1.5f + 0.1f * i, 2.0f + 0.3f * (i % 5), 2});
    physics.FixedStep(world);
    ++step;
  }
  benchmark::DoNotOptimize(heard.heard);
}
BENCHMARK(BM_GameWorstCase)->Unit(benchmark::kMicrosecond);

// 500 boxes tumbling onto a floor through 200 trigger volumes.
void BM_ManyBodies(benchmark::State& state) {
  World world;
  PhysicsWorld& physics = PhysicsWorld::Of(world);
  Volume(world, nullptr, {0, -0.5f, 0}, {60, 1, 60}, false);
  for (int i = 0; i < 200; ++i)
    Volume(world, nullptr, {-28.0f + 4 * (i % 15), 1, -28.0f + 4 * (i / 15)}, {2, 2, 2}, true);
  std::vector<Rigidbody*> bodies;
  auto drop = [&](int i) {
    return Vec3{-24.0f + 2 * (i % 25), 1.0f + 1.5f * (i / 100), -24.0f + 2.4f * ((i / 25) % 20)};
  };
  for (int i = 0; i < 500; ++i) {
    Entity& e = Volume(world, nullptr, {}, {0.8f, 0.8f, 0.8f}, false);
    e.transform().SetPosition(drop(i));
    bodies.push_back(&e.AddComponent<Rigidbody>());
  }
  int step = 0;
  for (auto _ : state) {
    if (step % 100 == 0)
      for (int i = 0; i < 500; ++i) bodies[i]->SetPosition(drop(i));
    physics.FixedStep(world);
    ++step;
  }
}
BENCHMARK(BM_ManyBodies)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
