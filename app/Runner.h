// One run of the game: services over the data directory, the world, the display
// (window or headless), the frame loop with scripted input and screenshots.
#pragma once
#include "app/Options.h"

// Returns the process exit code.
int RunGame(const Options& options);
