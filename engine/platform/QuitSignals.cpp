// A flag set by the signal handler and read by the frame loop; nothing else is safe
// to do inside a handler.
#include "engine/platform/QuitSignals.h"

#include <csignal>

namespace engine {
namespace {
volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void NoteQuitSignal(int) { quitSignalled = 1; }
}  // namespace

void CatchQuitSignals() {
  static const bool installed = [] {
    struct sigaction action {};
    action.sa_handler = NoteQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;  // a second signal is not caught: a stuck run can still be ended
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    return true;
  }();
  (void)installed;
}

bool QuitSignalled() { return quitSignalled != 0; }

}  // namespace engine
