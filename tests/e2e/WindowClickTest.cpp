// The real game window under a private Xvfb server, driven by real X pointer events:
// the engine demo's button is clicked with xdotool and the game logs the click.
// Skipped when Xvfb or xdotool is not installed.
#include <gtest/gtest.h>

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

#include "../support/TempDir.h"
#include "content/demo/EngineDemo.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool OnPath(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

// A display number with neither a lock file nor a socket.
int FreeDisplay() {
  for (int n = 90; n < 130; ++n)
    if (!fs::exists("/tmp/.X" + std::to_string(n) + "-lock") && !fs::exists("/tmp/.X11-unix/X" + std::to_string(n)))
      return n;
  return -1;
}

pid_t Spawn(const std::vector<std::string>& args, const std::string& logFile) {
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
int Stop(pid_t pid) {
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

std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* f = popen(command.c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, f)) out += buf;
    pclose(f);
  }
  return out;
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

template <class Pred>
bool WaitFor(Pred pred, std::chrono::milliseconds limit) {
  for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
    if (pred()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return pred();
}

}  // namespace

TEST(WindowEndToEnd, RealPointerClickReachesTheDemoButton) {
  if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  const char* buildDir = std::getenv("MR_BUILD_DIR");
  ASSERT_NE(buildDir, nullptr) << "MR_BUILD_DIR names the build with the marketroad binary";
  std::string game = std::string(buildDir) + "/marketroad";
  ASSERT_TRUE(fs::exists(game)) << game;
  int n = FreeDisplay();
  ASSERT_GE(n, 0) << "no free X display number";
  TempDir dir;
  std::string display = ":" + std::to_string(n);

  pid_t xvfb = Spawn({"Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, dir / "xvfb.log");
  ASSERT_GT(xvfb, 0);
  bool up = WaitFor([&] { return fs::exists("/tmp/.X11-unix/X" + std::to_string(n)); }, 10s);
  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  pid_t gamePid = -1;
  std::string wid;
  if (up) {
    gamePid = Spawn({game, "--scene", demo::kSceneName, "--data-dir", (dir / "data").string()}, dir / "game.log");
    wid = Shell("timeout 15 xdotool search --sync --onlyvisible --name '^Market Road$' | head -1");
  }
  bool clicked = false;
  if (!wid.empty()) {
    wid.erase(wid.find_last_not_of(" \n") + 1);
    // Window coordinates run from the top left; the game's from the bottom left.
    int x = int(demo::kButtonCentre.x), y = 960 - int(demo::kButtonCentre.y);
    std::string move = "xdotool mousemove --window " + wid + " " + std::to_string(x) + " " + std::to_string(y);
    Shell("xdotool windowfocus --sync " + wid);
    Shell(move);  // the first motion reports the screen centre; the second the real place
    std::this_thread::sleep_for(100ms);
    Shell(move);
    std::this_thread::sleep_for(100ms);
    Shell("xdotool mousedown 1");
    std::this_thread::sleep_for(80ms);
    Shell("xdotool mouseup 1");
    clicked = WaitFor([&] { return ReadFile(dir / "game.log").find(demo::kClickLogLine) != std::string::npos; }, 5s);
  }
  int gameExit = Stop(gamePid);
  Stop(xvfb);
  unsetenv("DISPLAY");

  ASSERT_TRUE(up) << "Xvfb did not start: " << ReadFile(dir / "xvfb.log");
  ASSERT_FALSE(wid.empty()) << "no window titled Market Road: " << ReadFile(dir / "game.log");
  EXPECT_TRUE(clicked) << "the click was not logged: " << ReadFile(dir / "game.log");
  EXPECT_EQ(gameExit, 0) << "the game should quit cleanly on SIGTERM";
}
