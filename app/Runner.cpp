// The frame loop: input, world step, render, screenshot, pacing, in that order.
#include "app/Runner.h"
#include "app/RunAudio.h"

#include <chrono>
#include <iostream>
#include <optional>
#include <thread>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerScript.h"
#include "engine/platform/Display.h"
#include "engine/scene/World.h"
#include "engine/services/DataDir.h"
#include "engine/services/DefaultServices.h"

using namespace engine;

namespace {

std::string StartScene(const Options& o) {
  if (!o.scene.empty()) return o.scene;
  for (const char* name : {"Startup", "engine-demo"})
    if (Scenes::Find(name)) return name;
  return "";
}

bool StopAfter(const Options& o, int frame) { return o.frames && frame >= *o.frames; }

}  // namespace

int RunGame(const Options& o, const AutoplayHooks& hooks) {
  PointerScript script;
  if (!o.script.empty()) {
    script = LoadPointerScript(o.script);
    if (!script.ok()) {
      Log::Error(o.script + ":" + std::to_string(script.errorLine) + ": " + script.error);
      return 2;
    }
  }
  size_t scriptCursor = 0;
  if (o.seed) SeedAll(*o.seed);
  Services::Use(MakeDefaultServices(ResolveDataDir(o.dataDir)));
  RegisterContent();

  DisplayOptions displayOptions;
  displayOptions.width = o.width;
  displayOptions.height = o.height;
  std::unique_ptr<Display> display =
      o.headless ? CreateHeadlessDisplay(displayOptions) : CreateWindowDisplay(displayOptions);
  if (!display) {
    Log::Error("no display could be opened; try --headless");
    return 1;
  }
  Input::Reset();
  Input::SetScreenSize(o.width, o.height);

  std::optional<AutoplayRun> autoplay;
  if (o.autoplay) autoplay.emplace(o, std::cout, hooks);

  World world;
  AddContentSystems(world, *display);
  RunAudio audio(o);
  std::string scene = StartScene(o);
  if (scene.empty()) Scenes::Register(scene = "Empty", [](World&) {});
  if (!world.LoadSceneNow(scene)) return 2;

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  const float fixedFrame = 1.0f / 60.0f;
  // Frames count from 0, for scripts, --at-frame and --frames alike.
  for (int frame = 0; !StopAfter(o, frame); ++frame) {
    float dt = fixedFrame;
    if (!o.headless) {
      auto now = Clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
    }
    Input::BeginFrame(dt);
    if (!display->PollEvents()) break;
    bool scriptEnded = FeedScriptFrame(script, scriptCursor, frame);
    bool wantPicture = !display->isHeadless() || frame == o.atFrame;
    world.SetRenderingEnabled(wantPicture && display->BeginRender());
    if (autoplay) autoplay->BeforeStep(world);
    world.Step(dt);
    if (frame == o.atFrame && !display->Capture(o.screenshot)) return 1;
    display->Present();
    audio.AfterFrame(dt);
    if (world.quitRequested() || (scriptEnded && !o.frames)) break;
    if (autoplay && autoplay->AfterStep(world)) break;
    if (!o.headless && Time::targetFrameRate > 0) {
      // vsync usually paces us; this keeps the 60-frame target when it does not.
      auto budget = std::chrono::duration<float>(1.0f / Time::targetFrameRate);
      auto spent = Clock::now() - last;
      if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
  }
  if (autoplay) autoplay->PrintSummary();
  world.NotifyQuit();
  return 0;
}
