// One run of the game: services over the data directory, the world, the display
// (window, browser canvas or headless), and its frames with scripted input and
// screenshots. A run is a step function, so the desktop loop and the browser's
// per-frame callback drive the same code.
#pragma once
#include <memory>

#include "app/Options.h"
#include "app/autoplay/AutoplayRun.h"

// Exit code when another running game holds the data directory.
inline constexpr int kExitDataDirInUse = 75;

struct GameRun;
struct GameRunDeleter {
  void operator()(GameRun* run) const;
};
using GameRunPtr = std::unique_ptr<GameRun, GameRunDeleter>;

// Sets up a run. Null, with the process exit code in `exitCode`, when it cannot start.
// With --autoplay, `hooks` hear of each level.
GameRunPtr StartGame(const Options& options, const AutoplayHooks& hooks, int& exitCode);
// One frame of `dt` seconds (headless runs use 1/60 s): false once the run is over.
bool StepGame(GameRun& run, float dt);
// Ends the run (the autoplay summary, the quit notices); returns the process exit code.
int EndGame(GameRun& run);

// A whole run on this thread, paced to the target frame rate: the desktop's loop.
int RunGame(const Options& options, const AutoplayHooks& hooks = {});
