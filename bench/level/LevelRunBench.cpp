// A whole level played headless by the example pointer script: the frame loop of the
// game's headless runner from the start-up scene to the script's end, with no
// rendering. Each level runs in a fresh fork of this process, so no cache one level
// fills (sprites, meshes, fonts) carries into the next; the program's own start is left
// out (the whole-process script measures it). Reports wall time, frames per second and
// how many times faster than real time, and, for frames 300 to 2,699, the heap
// allocations a frame makes (at malloc), apart for quiet frames: those that make no
// entity and recycle no road tile.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/CountingAllocator.h"
#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/PointerScript.h"
#include "engine/platform/Display.h"
#include "engine/scene/World.h"
#include "engine/services/DefaultServices.h"
#include "engine/services/Services.h"
#include "game/core/GameController.h"
#include "game/run/TileGenerator.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrameLimit = 60 * 60 * 5;  // a runaway script stops after five minutes of game
constexpr int kCountFrom = 300, kCountTo = 2699;

// Plain data, so a child can hand it to the parent through a pipe.
struct LevelResult {
  int frames = 0;
  bool completed = false;
  long allocations = 0, allocatingFrames = 0, maxAllocations = 0;  // frames kCountFrom..kCountTo
  long quietFrames = 0, quietAllocations = 0, quietAllocatingFrames = 0, quietMax = 0;
};

bool EventLogged(const std::filesystem::path& dir, const std::string& line) {
  std::ifstream in(dir / "events.jsonl");
  for (std::string l; std::getline(in, l);)
    if (l.find(line) != std::string::npos) return true;
  return false;
}

void CountFrame(LevelResult& r, long made, bool quiet) {
  r.allocations += made;
  r.allocatingFrames += made > 0;
  r.maxAllocations = std::max(r.maxAllocations, made);
  if (!quiet) return;
  ++r.quietFrames;
  r.quietAllocations += made;
  r.quietAllocatingFrames += made > 0;
  r.quietMax = std::max(r.quietMax, made);
}

// The first road tile, or null before the main scene is up.
const TilePrefab* FirstTile(engine::World& world) {
  auto* road = world.FindObjectOfType<TileGenerator>();
  return road && !road->spawnedTiles.empty() ? road->spawnedTiles.front().Get() : nullptr;
}

// One level from a fresh data directory, seeded as `--seed 1` seeds it. `count`: also
// count the allocations of each frame (finding the road between frames, uncounted).
LevelResult PlayLevel(const engine::PointerScript& script, bool count) {
  auto dir = std::filesystem::temp_directory_path() / ("marketroad-bench-level-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::Log::SetEcho(false);
  auto display = engine::CreateHeadlessDisplay({});
  engine::SeedAll(1);
  engine::Services::Use(engine::MakeDefaultServices(dir));
  RegisterContent();
  engine::Input::Reset();
  engine::Input::SetScreenSize(540, 960);
  GameController::State = GameState::Starting;
  LevelResult result;
  {
    engine::World world;
    AddContentSystems(world, *display);
    world.LoadSceneNow("Startup");
    size_t cursor = 0;
    bool ended = false;
    for (; !ended && result.frames < kFrameLimit; ++result.frames) {
      bool counted = count && result.frames >= kCountFrom && result.frames <= kCountTo;
      const TilePrefab* first = counted ? FirstTile(world) : nullptr;
      uint64_t created = world.createdCount();
      long before = bench::allocations.load();
      engine::Input::BeginFrame(kFrame);
      ended = engine::FeedScriptFrame(script, cursor, result.frames);
      world.Step(kFrame);
      long made = bench::allocations.load() - before;
      if (counted) CountFrame(result, made, world.createdCount() == created && FirstTile(world) == first);
      if (world.quitRequested()) break;
    }
    world.NotifyQuit();
  }
  result.completed = EventLogged(dir, R"("status":"complete","name":"level_00001")");
  std::filesystem::remove_all(dir);
  return result;
}

// Plays the level in a child process; false if the child failed.
bool PlayLevelInChild(const engine::PointerScript& script, bool count, LevelResult& out) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    close(fds[0]);
    LevelResult r = PlayLevel(script, count);
    bool sent = write(fds[1], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
    _exit(sent ? 0 : 1);
  }
  close(fds[1]);
  bool got = read(fds[0], &out, sizeof out) == static_cast<ssize_t>(sizeof out);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return got && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool LoadScript(benchmark::State& state, engine::PointerScript& script) {
  script = engine::LoadPointerScript(MR_LEVEL_SCRIPT);
  if (!script.ok()) state.SkipWithError(("cannot read " MR_LEVEL_SCRIPT ": " + script.error).c_str());
  return script.ok();
}

void BM_ScriptedLevel(benchmark::State& state) {
  engine::PointerScript script;
  if (!LoadScript(state, script)) return;
  long frames = 0;
  for (auto _ : state) {
    LevelResult level;
    if (!PlayLevelInChild(script, false, level) || !level.completed) {
      state.SkipWithError("the script did not complete level_00001");
      return;
    }
    frames += level.frames;
  }
  using benchmark::Counter;
  state.counters["frames/level"] = double(frames) / double(state.iterations());
  state.counters["frames/s"] = Counter(double(frames), Counter::kIsRate);
  state.counters["x real time"] = Counter(double(frames) * kFrame, Counter::kIsRate);
}
BENCHMARK(BM_ScriptedLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_ScriptedLevelAllocations(benchmark::State& state) {
  engine::PointerScript script;
  if (!LoadScript(state, script)) return;
  LevelResult level;
  for (auto _ : state)
    if (!PlayLevelInChild(script, true, level) || !level.completed) {
      state.SkipWithError("the script did not complete level_00001");
      return;
    }
  double counted = kCountTo - kCountFrom + 1;
  state.counters["allocs/frame"] = double(level.allocations) / counted;
  state.counters["allocating frames"] = double(level.allocatingFrames);
  state.counters["max allocs/frame"] = double(level.maxAllocations);
  state.counters["quiet frames"] = double(level.quietFrames);
  state.counters["allocs/quiet frame"] =
      level.quietFrames ? double(level.quietAllocations) / double(level.quietFrames) : 0;
  state.counters["allocating quiet frames"] = double(level.quietAllocatingFrames);
  state.counters["max allocs/quiet frame"] = double(level.quietMax);
}
BENCHMARK(BM_ScriptedLevelAllocations)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
