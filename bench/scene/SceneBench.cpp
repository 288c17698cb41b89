// Costs of the scene core the game pays every frame: the behaviour loop of a world
// step, and the world placement of a deep leaf after its root moved or turned.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

struct Idle : Behaviour {
  void Update() override {}
};

// One frame of a world holding N entities with one idle behaviour each. The frame
// time is below a fixed step, so only Update and LateUpdate loops run.
void BM_FrameOfIdleBehaviours(benchmark::State& state) {
  World world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) world.CreateEntity("Idle").AddComponent<Idle>();
  world.Step(0.001f);  // runs the Starts
  for (auto _ : state) world.Step(0.001f);
  state.counters["ns_per_behaviour"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfIdleBehaviours)->Arg(10000);

// Same, at 60 frames per second: most frames also run one fixed step.
void BM_FrameOfIdleBehavioursWithFixedSteps(benchmark::State& state) {
  World world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) world.CreateEntity("Idle").AddComponent<Idle>();
  world.Step(1.0f / 60);
  for (auto _ : state) world.Step(1.0f / 60);
  state.counters["ns_per_behaviour"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfIdleBehavioursWithFixedSteps)->Arg(10000);

// A 10-deep chain of turned and scaled transforms; returns its root and leaf.
std::pair<Transform*, Transform*> DeepChain(World& world) {
  Transform* root = &world.CreateEntity("0").transform();
  Transform* leaf = root;
  for (int i = 1; i < 10; ++i) {
    leaf = &world.CreateEntity(std::to_string(i), leaf).transform();
    leaf->SetLocalPosition({1, 0.5f, 0});
    leaf->SetLocalEulerAngles({0, 15, 5});
    leaf->SetLocalScale({1.1f, 0.9f, 1});
  }
  return {root, leaf};
}

// Changes the root of a 10-deep chain (the i-th change of the run), then reads the
// leaf's world position: every cached placement on the way down has to be rebuilt.
template <class Change>
void LeafPositionAfter(benchmark::State& state, Change change) {
  World world;
  auto [root, leaf] = DeepChain(world);
  int i = 0;
  for (auto _ : state) {
    change(*root, ++i);
    benchmark::DoNotOptimize(leaf->position());
  }
}

// A move: only the translation column of each world matrix is rebuilt.
void BM_LeafPositionAfterRootMoved(benchmark::State& state) {
  LeafPositionAfter(state, [](Transform& root, int i) { root.SetPosition({0.001f * i, 0, 0}); });
}
BENCHMARK(BM_LeafPositionAfterRootMoved);

// A turn: every world matrix on the way down is rebuilt whole.
void BM_LeafPositionAfterRootTurned(benchmark::State& state) {
  LeafPositionAfter(state, [](Transform& root, int i) { root.SetLocalEulerAngles({0, 0.01f * i, 0}); });
}
BENCHMARK(BM_LeafPositionAfterRootTurned);

}  // namespace
