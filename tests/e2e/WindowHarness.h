// The real game window under a private Xvfb server: starting and stopping processes,
// finding a free display, finding the window and pressing in it, waiting for a condition.
// Shared by the end-to-end tests, which skip themselves when Xvfb or xdotool is missing.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../support/ShellRun.h"

extern char** environ;

namespace e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

inline bool OnPath(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// A display number with neither a lock file nor a socket.
inline int FreeDisplay() {
  for (int n = 90; n < 130; ++n)
    if (!fs::exists("/tmp/.X" + std::to_string(n) + "-lock") && !fs::exists("/tmp/.X11-unix/X" + std::to_string(n)))
      return n;
  return -1;
}

inline pid_t Spawn(const std::vector<std::string>& args, const std::string& logFile) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// SIGTERM, then the exit status (or -1 when it had to be killed after 5 s).
inline int Stop(pid_t pid) {
  if (pid <= 0) return -1;
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(50ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

inline std::string Shell(const std::string& command) { return RunShell(command).output; }

inline std::string ReadFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

template <class Pred>
inline bool WaitFor(Pred pred, std::chrono::milliseconds limit) {
  for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
    if (pred()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return pred();
}

// Whether the child has ended (it is then reaped: do not Stop it).
inline bool Exited(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == pid;
}

// Xvfb on a free display (its number in `display`), or -1. When another test's server
// takes the same number first, ours exits at once and the next free number is tried.
inline pid_t StartXvfb(int& display, const std::string& logFile) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    display = FreeDisplay();
    if (display < 0) return -1;
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
    pid_t pid =
        Spawn({"Xvfb", ":" + std::to_string(display), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, logFile);
    if (pid <= 0) return -1;
    bool ended = false;
    WaitFor([&] { return (ended = Exited(pid)) || fs::exists(socket); }, 10s);
    std::this_thread::sleep_for(200ms);
    if (!ended && !Exited(pid) && fs::exists(socket)) return pid;
    if (!ended) Stop(pid);
  }
  return -1;
}

// Xvfb on a free display made the one the game opens on (DISPLAY set, audio on the
// dummy driver), or -1. StopDisplay ends it and unsets DISPLAY.
inline pid_t StartDisplay(const std::string& xvfbLog) {
  int n = -1;
  pid_t xvfb = StartXvfb(n, xvfbLog);
  if (xvfb <= 0) return -1;
  setenv("DISPLAY", (":" + std::to_string(n)).c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return xvfb;
}

inline void StopDisplay(pid_t xvfb) {
  Stop(xvfb);
  unsetenv("DISPLAY");
}

// The id of the visible window titled "Market Road", focused; empty when none shows
// within 15 s.
inline std::string FindGameWindow() {
  std::string wid = Shell("timeout 15 xdotool search --sync --onlyvisible --name '^Market Road$' | head -1");
  wid.erase(wid.find_last_not_of(" \n") + 1);
  if (!wid.empty()) Shell("xdotool windowfocus --sync " + wid);
  return wid;
}

// A game point (pixels from the bottom left of the 540×960 screen) in window
// coordinates, which run from the top left, as "X Y".
inline std::string WindowPoint(float x, float y) { return std::to_string(int(x)) + " " + std::to_string(960 - int(y)); }

// A real press and release at a game point. The first motion reports the screen
// centre; the second the real place.
inline void ClickAt(const std::string& wid, float x, float y) {
  const std::string move = "xdotool mousemove --window " + wid + " " + WindowPoint(x, y);
  Shell(move);
  std::this_thread::sleep_for(100ms);
  Shell(move);
  std::this_thread::sleep_for(100ms);
  Shell("xdotool mousedown 1");
  std::this_thread::sleep_for(80ms);
  Shell("xdotool mouseup 1");
}

}  // namespace e2e
