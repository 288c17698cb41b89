// Rebuilding procedural meshes every frame, as PrimitiveShape does: time per rebuild and proof
// that a steady rebuild allocates nothing and holds no more memory after 10,000 frames.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/support/CountingAllocator.h"
#include "toolkit/mesh/Msh.h"

using bench::allocations;

namespace {

const Tf kPlacement({0, 1, 0}, engine::Vec3{10, 45, 0}, {1, 2, 1});

void RebuildTorus(engine::Mesh& mesh) {
  Msh::Torus(mesh, 48, 12, 0.5f, 0.125f, true);
  Msh::UpdTf(mesh, kPlacement);
}

void RebuildUvSphere(engine::Mesh& mesh) {
  Msh::UvSphere(mesh, 32, 16, 0.5f, true);
  Msh::UpdTf(mesh, kPlacement);
}

template <void (*Rebuild)(engine::Mesh&)>
void BM_Rebuild(benchmark::State& state) {
  engine::Mesh mesh;
  Rebuild(mesh);  // the first frame sizes the buffers
  long before = allocations.load();
  for (auto _ : state) {
    Rebuild(mesh);
    benchmark::DoNotOptimize(mesh.vertices.data());
  }
  state.counters["allocs/rebuild"] =
      benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
  state.counters["vertices"] = double(mesh.vertices.size());
}
BENCHMARK(BM_Rebuild<RebuildTorus>)->Name("Torus48x12");
BENCHMARK(BM_Rebuild<RebuildUvSphere>)->Name("UvSphere32x16");

// Heap in use and allocations over 10,000 frames of both shapes, after one warm-up frame.
void BM_MemoryOver10000Rebuilds(benchmark::State& state) {
  for (auto _ : state) {
    engine::Mesh torus, sphere;
    RebuildTorus(torus);
    RebuildUvSphere(sphere);
    const size_t heapBefore = mallinfo2().uordblks;
    const long allocsBefore = allocations.load();
    for (int frame = 0; frame < 10000; ++frame) {
      RebuildTorus(torus);
      RebuildUvSphere(sphere);
    }
    const double growth = double(mallinfo2().uordblks) - double(heapBefore);
    const double made = double(allocations.load() - allocsBefore);
    state.counters["heapGrowthBytes"] = growth;
    state.counters["allocations"] = made;
  }
}
BENCHMARK(BM_MemoryOver10000Rebuilds)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
