// The game itself in the real window under a private Xvfb server: once the main scene
// is up, a real X press on the menu's play button starts the run (the screen controller
// logs the HUD being shown), and a real drag steers without upsetting the window.
// Skipped when Xvfb or xdotool is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "../support/TempDir.h"
#include "WindowHarness.h"
#include "content/ui/MenuLayout.h"

using namespace e2e;
using namespace std::chrono_literals;

namespace {

constexpr const char* kMainUpLine = "AB:TestABVariable:";  // the start-up scene hands over to Main
constexpr const char* kRunStartedLine = "CanvasController: run started, HUD shown";

// Window coordinates run from the top left; the game's from the bottom left.
std::string WindowPoint(float x, float y) { return std::to_string(int(x)) + " " + std::to_string(960 - int(y)); }

void Drag(const std::string& wid, float fromX, float toX, float y) {
  Shell("xdotool mousemove --window " + wid + " " + WindowPoint(fromX, y));
  Shell("xdotool mousedown 1");
  for (int step = 1; step <= 5; ++step) {
    std::this_thread::sleep_for(30ms);
    Shell("xdotool mousemove --window " + wid + " " + WindowPoint(fromX + (toX - fromX) * step / 5, y));
  }
  Shell("xdotool mouseup 1");
}

}  // namespace

TEST(WindowEndToEnd, RealPressOnThePlayButtonStartsTheRun) {
  if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  const char* buildDir = std::getenv("MR_BUILD_DIR");
  ASSERT_NE(buildDir, nullptr) << "MR_BUILD_DIR names the build with the marketroad binary";
  std::string game = std::string(buildDir) + "/marketroad";
  ASSERT_TRUE(fs::exists(game)) << game;
  TempDir dir;
  const fs::path log = dir / "game.log";

  int n = -1;
  pid_t xvfb = StartXvfb(n, dir / "xvfb.log");
  bool up = xvfb > 0;
  std::string display = ":" + std::to_string(n);
  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  pid_t gamePid = -1;
  std::string wid;
  bool mainUp = false, started = false, startedBeforePress = false;
  if (up) {
    gamePid = Spawn({game, "--seed", "1", "--data-dir", (dir / "data").string()}, log);
    wid = Shell("timeout 15 xdotool search --sync --onlyvisible --name '^Market Road$' | head -1");
  }
  if (!wid.empty()) {
    wid.erase(wid.find_last_not_of(" \n") + 1);
    Shell("xdotool windowfocus --sync " + wid);
    mainUp = WaitFor([&] { return ReadFile(log).find(kMainUpLine) != std::string::npos; }, 15s);
    std::this_thread::sleep_for(300ms);
    startedBeforePress = ReadFile(log).find(kRunStartedLine) != std::string::npos;
    const std::string play =
        "xdotool mousemove --window " + wid + " " + WindowPoint(ui::kPlayButtonCentre.x, ui::kPlayButtonCentre.y);
    Shell(play);  // the first motion reports the screen centre; the second the real place
    std::this_thread::sleep_for(100ms);
    Shell(play);
    std::this_thread::sleep_for(100ms);
    Shell("xdotool mousedown 1");
    std::this_thread::sleep_for(80ms);
    Shell("xdotool mouseup 1");
    started = WaitFor([&] { return ReadFile(log).find(kRunStartedLine) != std::string::npos; }, 5s);
    Drag(wid, 270, 170, 400);
    std::this_thread::sleep_for(200ms);
  }
  int gameExit = Stop(gamePid);
  Stop(xvfb);
  unsetenv("DISPLAY");

  ASSERT_TRUE(up) << "Xvfb did not start: " << ReadFile(dir / "xvfb.log");
  ASSERT_FALSE(wid.empty()) << "no window titled Market Road: " << ReadFile(log);
  ASSERT_TRUE(mainUp) << "the main scene never came up: " << ReadFile(log);
  EXPECT_FALSE(startedBeforePress) << "the run started on its own";
  EXPECT_TRUE(started) << "the press did not start the run: " << ReadFile(log);
  EXPECT_EQ(gameExit, 0) << "the game should quit cleanly on SIGTERM";
}
