// The fixed cost of a run before its first frame: building the main scene. The first
// build of a process pays for the procedural art that later builds share (rounded
// sprites, meshes), so it is timed on its own, once, before the repeated builds.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/support/GameServices.h"
#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "engine/services/DefaultServices.h"
#include "engine/services/Services.h"
#include "game/core/GameController.h"

namespace {

void UseServices() {
  UseGameServices("marketroad-bench-startup");
  GameController::State = GameState::Starting;
}

void BuildMain(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    UseServices();
    {
      engine::World world;
      engine::PhysicsWorld::Of(world);
      state.ResumeTiming();
      world.LoadSceneNow("Main");
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}

// Registered first, so it runs first: one build with nothing made yet in the process.
void BM_BuildMainSceneFirst(benchmark::State& state) { BuildMain(state); }
BENCHMARK(BM_BuildMainSceneFirst)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BuildMainScene(benchmark::State& state) { BuildMain(state); }
BENCHMARK(BM_BuildMainScene)->Unit(benchmark::kMillisecond);

}  // namespace
