// The game itself in the real window under a private Xvfb server: once the main scene
// is up, a real X press on the menu's play button starts the run (the screen controller
// logs the HUD being shown), and a real drag steers without upsetting the window.
// Skipped when Xvfb or xdotool is not installed.
#include <gtest/gtest.h>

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
  std::string game = BuiltGamePath();
  ASSERT_FALSE(game.empty()) << "MR_BUILD_DIR names the build with the marketroad binary";
  ASSERT_TRUE(fs::exists(game)) << game;
  TempDir dir;
  const fs::path log = dir / "game.log";

  pid_t xvfb = StartDisplay(dir / "xvfb.log");
  bool up = xvfb > 0;
  pid_t gamePid = -1;
  std::string wid;
  bool mainUp = false, started = false, startedBeforePress = false;
  if (up) {
    gamePid = Spawn({game, "--seed", "1", "--data-dir", (dir / "data").string()}, log);
    wid = FindGameWindow();
  }
  if (!wid.empty()) {
    mainUp = WaitFor([&] { return ReadFile(log).find(kMainUpLine) != std::string::npos; }, 15s);
    std::this_thread::sleep_for(300ms);
    startedBeforePress = ReadFile(log).find(kRunStartedLine) != std::string::npos;
    ClickAt(wid, ui::kPlayButtonCentre.x, ui::kPlayButtonCentre.y);
    started = WaitFor([&] { return ReadFile(log).find(kRunStartedLine) != std::string::npos; }, 5s);
    Drag(wid, 270, 170, 400);
    std::this_thread::sleep_for(200ms);
  }
  int gameExit = Stop(gamePid);
  StopDisplay(xvfb);

  ASSERT_TRUE(up) << "Xvfb did not start: " << ReadFile(dir / "xvfb.log");
  ASSERT_FALSE(wid.empty()) << "no window titled Market Road: " << ReadFile(log);
  ASSERT_TRUE(mainUp) << "the main scene never came up: " << ReadFile(log);
  EXPECT_FALSE(startedBeforePress) << "the run started on its own";
  EXPECT_TRUE(started) << "the press did not start the run: " << ReadFile(log);
  EXPECT_EQ(gameExit, 0) << "the game should quit cleanly on SIGTERM";
}
