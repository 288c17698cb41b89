// One run of the game: services over the data directory, the world, the display
// (window or headless), the frame loop with scripted input and screenshots.
#pragma once
#include "app/Options.h"
#include "app/autoplay/AutoplayRun.h"

// Exit code when another running game holds the data directory.
inline constexpr int kExitDataDirInUse = 75;

// Returns the process exit code. With --autoplay, `hooks` hear of each level.
int RunGame(const Options& options, const AutoplayHooks& hooks = {});
