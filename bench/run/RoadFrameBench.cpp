// One headless frame of the road while it moves, physics included and no rendering:
// the road alone (the treadmill of the main scene with its own camera) and the whole
// main scene. Heap allocations (at malloc, Bullet's share apart) are counted per frame,
// and separately for quiet frames, in which no tile is recycled and nothing is made.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/support/BulletAllocations.h"
#include "bench/support/CountingAllocator.h"
#include "bench/support/GameServices.h"
#include "content/Content.h"
#include "content/run/RoadContent.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/services/DefaultServices.h"
#include "engine/services/Services.h"
#include "game/core/GameController.h"
#include "game/run/TileGenerator.h"

using bench::allocations;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Steps frames with the road kept moving. A quiet frame recycles no tile and creates no
// entity; the frame after a recycle (whose new stalls and fruit start then) counts.
void RunFrames(benchmark::State& state, engine::World& world, TileGenerator& road) {
  long quietAllocs = 0, quietFrames = 0, quietMax = 0, before = allocations.load();
  long bulletBefore = bench::bulletAllocations.load();
  for (auto _ : state) {
    road.isMoving = true;
    TilePrefab* first = road.spawnedTiles.front().Get();
    long start = allocations.load();
    uint64_t created = world.createdCount();
    engine::Input::BeginFrame(kFrame);
    world.Step(kFrame);
    if (road.spawnedTiles.front().Get() == first && world.createdCount() == created) {
      long made = allocations.load() - start;
      quietAllocs += made;
      quietMax = std::max(quietMax, made);
      ++quietFrames;
    }
  }
  double frames = double(state.iterations());
  state.counters["allocs/frame"] = double(allocations.load() - before) / frames;
  state.counters["bullet allocs/frame"] = double(bench::bulletAllocations.load() - bulletBefore) / frames;
  state.counters["allocs/quiet frame"] = quietFrames ? double(quietAllocs) / double(quietFrames) : 0;
  state.counters["max allocs/quiet frame"] = double(quietMax);
}

void BM_RoadFrame(benchmark::State& state) {
  UseGameServices("marketroad-bench-run");
  engine::World world;
  engine::PhysicsWorld::Of(world);
  engine::Entity& cam = world.CreateEntity("Main Camera");
  cam.tag = "MainCamera";
  cam.AddComponent<engine::Camera>();
  cam.transform().SetPosition({0, 6.5f, -7});
  cam.transform().SetEulerAngles({30, 0, 0});
  {
    engine::World::BuildScope scope(world);
    BuildRoad(world);
  }
  GameController::State = GameState::Playing;
  world.Step(kFrame);
  RunFrames(state, world, *world.FindObjectOfType<TileGenerator>());
  GameController::State = GameState::Starting;
}
BENCHMARK(BM_RoadFrame)->Iterations(1500);

void BM_MainSceneFrame(benchmark::State& state) {
  UseGameServices("marketroad-bench-run");
  engine::World world;
  engine::PhysicsWorld::Of(world);
  world.LoadSceneNow("Main");
  world.Step(kFrame);
  GameController::State = GameState::Playing;
  RunFrames(state, world, *world.FindObjectOfType<TileGenerator>());
  GameController::State = GameState::Starting;
}
BENCHMARK(BM_MainSceneFrame)->Iterations(1500);

// The fixed physics step of the main scene alone while the road moves: the road
// slides over one tile length and back to the start, so the same contents stay in view.
void BM_RoadFixedStep(benchmark::State& state) {
  UseGameServices("marketroad-bench-run");
  engine::World world;
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(world);
  world.LoadSceneNow("Main");
  world.Step(kFrame);
  GameController::State = GameState::Playing;
  engine::Transform& road = world.FindObjectOfType<TileGenerator>()->transform();
  engine::Vec3 start = road.position();
  constexpr int kStepsPerTile = 40;  // 10 units at 12 units a second, 0.02 s a step
  int step = 0;
  for (auto _ : state) {
    road.SetPosition(start - engine::Vec3{0, 0, 0.24f * float(step % kStepsPerTile)});
    physics.FixedStep(world);
    ++step;
  }
  GameController::State = GameState::Starting;
}
BENCHMARK(BM_RoadFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
