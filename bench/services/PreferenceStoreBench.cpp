// Cost of durable preference writes: 1,000 writes each its own transaction (WAL with
// synchronous=NORMAL, so each survives a killed process), and the same 1,000 in one group.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/services/SqlitePreferenceStore.h"
#include "tests/support/TempDir.h"

namespace {
constexpr int kWrites = 1000;

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kWrites; ++i) keys.push_back("key" + std::to_string(i));
  return keys;
}

void BM_ThousandDurableWrites(benchmark::State& state) {
  TempDir dir;
  engine::SqlitePreferenceStore store(dir.path());
  const std::vector<std::string> keys = Keys();
  int round = 0;
  for (auto _ : state) {
    for (int i = 0; i < kWrites; ++i) store.SetInt(keys[i], round + i);
    ++round;
  }
  state.SetItemsProcessed(state.iterations() * kWrites);
}

void BM_ThousandWritesInOneGroup(benchmark::State& state) {
  TempDir dir;
  engine::SqlitePreferenceStore store(dir.path());
  const std::vector<std::string> keys = Keys();
  int round = 0;
  for (auto _ : state) {
    store.BeginGroup();
    for (int i = 0; i < kWrites; ++i) store.SetInt(keys[i], round + i);
    store.CommitGroup();
    ++round;
  }
  state.SetItemsProcessed(state.iterations() * kWrites);
}
}  // namespace

BENCHMARK(BM_ThousandDurableWrites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandWritesInOneGroup)->Unit(benchmark::kMillisecond);
