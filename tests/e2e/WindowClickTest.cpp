// The real game window under a private Xvfb server, driven by real X pointer events:
// the engine demo's button is clicked with xdotool and the game logs the click.
// Skipped when Xvfb or xdotool is not installed.
#include <gtest/gtest.h>

#include <string>

#include "../support/TempDir.h"
#include "WindowHarness.h"
#include "content/demo/EngineDemo.h"

using namespace e2e;
using namespace std::chrono_literals;

TEST(WindowEndToEnd, RealPointerClickReachesTheDemoButton) {
  if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  std::string game = BuiltGamePath();
  ASSERT_FALSE(game.empty()) << "MR_BUILD_DIR names the build with the marketroad binary";
  ASSERT_TRUE(fs::exists(game)) << game;
  TempDir dir;

  pid_t xvfb = StartDisplay(dir / "xvfb.log");
  bool up = xvfb > 0;
  pid_t gamePid = -1;
  std::string wid;
  if (up) {
    gamePid = Spawn({game, "--scene", demo::kSceneName, "--data-dir", (dir / "data").string()}, dir / "game.log");
    wid = FindGameWindow();
  }
  bool clicked = false;
  if (!wid.empty()) {
    ClickAt(wid, demo::kButtonCentre.x, demo::kButtonCentre.y);
    clicked = WaitFor([&] { return ReadFile(dir / "game.log").find(demo::kClickLogLine) != std::string::npos; }, 5s);
  }
  int gameExit = Stop(gamePid);
  StopDisplay(xvfb);

  ASSERT_TRUE(up) << "Xvfb did not start: " << ReadFile(dir / "xvfb.log");
  ASSERT_FALSE(wid.empty()) << "no window titled Market Road: " << ReadFile(dir / "game.log");
  EXPECT_TRUE(clicked) << "the click was not logged: " << ReadFile(dir / "game.log");
  EXPECT_EQ(gameExit, 0) << "the game should quit cleanly on SIGTERM";
}
