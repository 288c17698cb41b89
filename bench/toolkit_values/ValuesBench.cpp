// Cost of placeholder filling with four pairs and of the stored vector text parser,
// with the heap allocations each makes per call (counted at malloc).
#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"
#include "toolkit/extensions/ExtensionTypeCast.h"
#include "toolkit/text/AText.h"

using bench::allocations;

namespace {

void ReportAllocations(benchmark::State& state, long before) {
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}

// The leaderboard row: four pairs, two numbers written into the entries.
void BM_FormatFourPairs(benchmark::State& state) {
  long before = allocations.load();
  for (auto _ : state) {
    std::string row = A::Format("(place). (name) (score) / (score2)",
                                {"(name)", "Market Player", "(score)", 1234.5f, "(score2)", 17, "(place)", 3});
    benchmark::DoNotOptimize(row);
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_FormatFourPairs);

void BM_ParseVector3Text(benchmark::State& state) {
  long before = allocations.load();
  for (auto _ : state) {
    engine::Vec3 v = ExtensionTypeCast::V3("(1.5, -2.25, 12345.67)");
    benchmark::DoNotOptimize(v);
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_ParseVector3Text);

void BM_ParseColourText(benchmark::State& state) {
  long before = allocations.load();
  for (auto _ : state) {
    engine::Color c = ExtensionTypeCast::Col("RGBA(1.000, 0.500, 0.000, 1.000)");
    benchmark::DoNotOptimize(c);
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_ParseColourText);

}  // namespace
