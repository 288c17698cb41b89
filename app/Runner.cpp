// A run's frame: input, world step, render, screenshot, in that order; and the
// desktop loop that calls it with the measured frame time and paces it.
#include "app/Runner.h"

#include <chrono>
#include <iostream>
#include <optional>
#include <thread>

#include "app/LevelWatch.h"
#include "app/RunAudio.h"
#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerScript.h"
#include "engine/platform/Display.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/World.h"
#include "engine/services/DataDir.h"
#include "engine/services/DataDirLock.h"
#include "engine/services/DefaultServices.h"
#include "game/core/A.h"
#include "game/core/LevelSpawner.h"

using namespace engine;

namespace {
// The installed services go before the data directory's lock is released: nothing of
// this run writes there once a second game may have started.
struct ServicesInstalled {
  ~ServicesInstalled() { Services::Use({}); }
};
}  // namespace

struct GameRun {
  DataDirLock lock;  // first: released last, after everything that writes
  ServicesInstalled servicesInstalled;
  Options options;
  PointerScript script;
  size_t scriptCursor = 0;
  std::unique_ptr<Display> display;
  std::optional<AutoplayRun> autoplay;
  std::optional<LevelWatch> scripted;  // a scripted run prints each level's result
  std::unique_ptr<World> world;
  std::unique_ptr<RunAudio> audio;  // goes before the world: its device stops first
  int frame = 0;                    // frames count from 0, for scripts, --at-frame and --frames alike
  bool shotTaken = false;
  int exitCode = 0;
};

namespace {

std::string StartScene(const Options& o) {
  if (!o.scene.empty()) return o.scene;
  for (const char* name : {"Startup", "engine-demo"})
    if (Scenes::Find(name)) return name;
  return "";
}

// The frame of the script's first "end", or -1 when it has none.
int ScriptEndFrame(const PointerScript& script) {
  for (const ScriptEvent& e : script.events)
    if (e.kind == ScriptEvent::Kind::End) return e.frame;
  return -1;
}

}  // namespace

void GameRunDeleter::operator()(GameRun* run) const { delete run; }

GameRunPtr StartGame(const Options& o, const AutoplayHooks& hooks, int& exitCode) {
  GameRunPtr run(new GameRun);
  run->options = o;
  if (!o.script.empty()) {
    run->script = LoadPointerScript(o.script);
    if (!run->script.ok()) {
      Log::Error(run->script.error);
      exitCode = 2;
      return nullptr;
    }
    // Without --frames the script's end stops the run, so a later screenshot frame never comes.
    int end = ScriptEndFrame(run->script);
    if (!o.screenshot.empty() && !o.frames && end >= 0 && o.atFrame > end) {
      Log::Error("--at-frame: frame " + std::to_string(o.atFrame) + " is never reached, the script ends at frame " +
                 std::to_string(end));
      exitCode = 2;
      return nullptr;
    }
  }
  if (o.seed) SeedAll(*o.seed);
  const std::filesystem::path dataDir = ResolveDataDir(o.dataDir);
  std::string lockProblem;
  if (run->lock.Acquire(dataDir, lockProblem) == DataDirLock::Result::Busy) {
    Log::Error("another Market Road is using " + dataDir.string());
    exitCode = kExitDataDirInUse;
    return nullptr;
  }
  // Unavailable: a folder that cannot hold the lock file cannot be written either, and
  // the store says once that progress will not be saved.
  Services::Use(AdaptServicesToPlatform(MakeDefaultServices(dataDir)));
  RegisterContent();

  DisplayOptions displayOptions;
  displayOptions.width = o.width;
  displayOptions.height = o.height;
  run->display = o.headless ? CreateHeadlessDisplay(displayOptions) : CreateWindowDisplay(displayOptions);
  if (!run->display) {
    Log::Error("no display could be opened; try --headless");
    exitCode = 1;
    return nullptr;
  }
  Input::Reset();
  Input::SetScreenSize(run->display->width(), run->display->height());

  if (o.autoplay) run->autoplay.emplace(o, std::cout, hooks);
  if (!o.script.empty() && !o.autoplay) run->scripted.emplace();

  run->world = std::make_unique<World>();
  AddContentSystems(*run->world, *run->display);
  run->audio = std::make_unique<RunAudio>(run->options);
  std::string scene = StartScene(o);
  if (scene.empty()) Scenes::Register(scene = "Empty", [](World&) {});
  if (!run->world->LoadSceneNow(scene)) {
    exitCode = 2;
    return nullptr;
  }
  return run;
}

bool StepGame(GameRun& run, float dt) {
  const Options& o = run.options;
  Display& display = *run.display;
  World& world = *run.world;
  if (o.frames && run.frame >= *o.frames) return false;
  if (display.isHeadless()) dt = 1.0f / 60.0f;
  Input::BeginFrame(dt);
  if (!display.PollEvents()) return false;
  bool scriptEnded = FeedScriptFrame(run.script, run.scriptCursor, run.frame);
  bool wantPicture = !display.isHeadless() || run.frame == o.atFrame;
  world.SetRenderingEnabled(wantPicture && display.BeginRender());
  if (run.autoplay) run.autoplay->BeforeStep(world);
  world.Step(dt);
  if (run.frame == o.atFrame) {
    run.shotTaken = true;
    if (!display.Capture(o.screenshot)) {
      run.exitCode = 1;
      return false;
    }
  }
  display.Present();
  run.audio->AfterFrame(dt);
  ++run.frame;
  if (run.scripted && run.scripted->AfterStep() == LevelWatch::Change::Ended)
    std::cout << FormatResultLine(run.scripted->current()) << std::endl;
  if (world.quitRequested() || (scriptEnded && !o.frames)) return false;
  if (run.autoplay && run.autoplay->AfterStep(world)) return false;
  return true;
}

int EndGame(GameRun& run) {
  if (run.exitCode != 0) return run.exitCode;  // a failed screenshot ends the run at once
  if (run.autoplay) run.autoplay->PrintSummary();
  if (run.scripted && run.scripted->playing()) {  // the level the script left unfinished
    run.scripted->current().finishBudget = A::LS().playerBudget;
    std::cout << FormatResultLine(run.scripted->current(), false) << std::endl;
  }
  run.world->NotifyQuit();
  const Options& o = run.options;
  if (!o.screenshot.empty() && !run.shotTaken) {
    Log::Error("--at-frame: frame " + std::to_string(o.atFrame) + " was never reached, the run ended after " +
               std::to_string(run.frame) + " frames; " + o.screenshot + " was not written");
    return 2;
  }
  return run.exitCode;
}

int RunGame(const Options& o, const AutoplayHooks& hooks) {
  int exitCode = 0;
  GameRunPtr run = StartGame(o, hooks, exitCode);
  if (!run) return exitCode;
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  for (;;) {
    auto now = Clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    if (!StepGame(*run, dt)) break;
    if (!o.headless && Time::targetFrameRate > 0) {
      // vsync usually paces us; this keeps the 60-frame target when it does not.
      auto budget = std::chrono::duration<float>(1.0f / Time::targetFrameRate);
      auto spent = Clock::now() - last;
      if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
  }
  return EndGame(*run);
}
