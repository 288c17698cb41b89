// A whole level played headless by the example pointer script, in-process: the frame
// loop of the game's headless runner from the start-up scene to the script's end, with
// no rendering. Reports frames per CPU second and how many times faster than real time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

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

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrameLimit = 60 * 60 * 5;  // a runaway script stops after five minutes of game

struct LevelResult {
  int frames = 0;
  bool completed = false;
};

bool EventLogged(const std::filesystem::path& dir, const std::string& line) {
  std::ifstream in(dir / "events.jsonl");
  for (std::string l; std::getline(in, l);)
    if (l.find(line) != std::string::npos) return true;
  return false;
}

// One level from a fresh data directory, seeded as `--seed 1` seeds it.
LevelResult PlayLevel(const engine::PointerScript& script, engine::Display& display) {
  static auto dir = std::filesystem::temp_directory_path() / "marketroad-bench-level";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::SeedAll(1);
  engine::Services::Use(engine::MakeDefaultServices(dir));
  RegisterContent();
  engine::Input::Reset();
  engine::Input::SetScreenSize(540, 960);
  GameController::State = GameState::Starting;
  LevelResult result;
  {
    engine::World world;
    AddContentSystems(world, display);
    world.LoadSceneNow("Startup");
    size_t cursor = 0;
    bool ended = false;
    for (; !ended && result.frames < kFrameLimit; ++result.frames) {
      engine::Input::BeginFrame(kFrame);
      ended = engine::FeedScriptFrame(script, cursor, result.frames);
      world.Step(kFrame);
      if (world.quitRequested()) break;
    }
    world.NotifyQuit();
  }
  result.completed = EventLogged(dir, R"("status":"complete","name":"level_00001")");
  return result;
}

void BM_ScriptedLevel(benchmark::State& state) {
  engine::PointerScript script = engine::LoadPointerScript(MR_LEVEL_SCRIPT);
  if (!script.ok()) {
    state.SkipWithError(("cannot read " MR_LEVEL_SCRIPT ": " + script.error).c_str());
    return;
  }
  engine::Log::SetEcho(false);
  auto display = engine::CreateHeadlessDisplay({});
  long frames = 0;
  for (auto _ : state) {
    LevelResult level = PlayLevel(script, *display);
    if (!level.completed) {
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
BENCHMARK(BM_ScriptedLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
