// The real game window under a private Xvfb server, driven by real X pointer events:
// the engine demo's button is clicked with xdotool and the game logs the click.
// Skipped when Xvfb or xdotool is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "../support/TempDir.h"
#include "WindowHarness.h"
#include "content/demo/EngineDemo.h"

using namespace e2e;
using namespace std::chrono_literals;

TEST(WindowEndToEnd, RealPointerClickReachesTheDemoButton) {
  if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  const char* buildDir = std::getenv("MR_BUILD_DIR");
  ASSERT_NE(buildDir, nullptr) << "MR_BUILD_DIR names the build with the marketroad binary";
  std::string game = std::string(buildDir) + "/marketroad";
  ASSERT_TRUE(fs::exists(game)) << game;
  TempDir dir;

  int n = -1;
  pid_t xvfb = StartXvfb(n, dir / "xvfb.log");
  bool up = xvfb > 0;
  std::string display = ":" + std::to_string(n);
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
