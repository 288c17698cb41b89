// SIGINT and SIGTERM as a request to quit for displays without SDL's own handlers (the
// headless one): the frame loop ends cleanly, as the window does on SDL_QUIT.
#pragma once

namespace engine {

// Installs the handlers (once). The first signal only sets the request; a second one of
// the same kind ends the process at once, as if no handler were there.
void CatchQuitSignals();
// True once SIGINT or SIGTERM arrived after CatchQuitSignals.
bool QuitSignalled();

}  // namespace engine
