// SIGINT and SIGTERM as a request to quit for displays without SDL's own handlers (the
// headless one): the frame loop ends cleanly, as the window does on SDL_QUIT.
#pragma once

namespace engine {

// Installs the handlers (once), for each signal whose action is still the default. A
// signal only sets the request, however often it comes (a supervisor may send it to the
// process and to its group): like SDL's own handlers. SIGKILL still ends a stuck run.
void CatchQuitSignals();
// True once SIGINT or SIGTERM arrived after CatchQuitSignals.
bool QuitSignalled();

}  // namespace engine
