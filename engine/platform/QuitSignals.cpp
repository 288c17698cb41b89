// A flag set by the signal handler and read by the frame loop; nothing else is safe
// to do inside a handler.
#include "engine/platform/QuitSignals.h"

#include <csignal>
#include <initializer_list>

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
    for (int signal : {SIGINT, SIGTERM}) {
      // A signal the parent set to be ignored (a background job's SIGINT) stays ignored, as SDL does.
      struct sigaction current {};
      if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        sigaction(signal, &action, nullptr);
    }
    return true;
  }();
  (void)installed;
}

bool QuitSignalled() { return quitSignalled != 0; }

}  // namespace engine
