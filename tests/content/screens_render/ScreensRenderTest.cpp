// Each screen of the main scene rendered offscreen over the running game, written as
// PNGs under the build folder (screens/*.png) and checked coarsely: the action button's
// green where it stands, the dim over the game behind a panel, the card's navy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/Content.h"
#include "engine/platform/Display.h"
#include "engine/services/Services.h"
#include "game/core/A.h"
#include "game/core/LevelSpawner.h"
#include "tests/content/screens/RenderedMain.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Picture.h"

using engine::Color32;

namespace {

int Brightness(Color32 c) { return c.r + c.g + c.b; }
bool IsGreen(Color32 c) { return c.g > 100 && c.g > c.r + 50 && c.g > c.b + 40; }
bool IsNavy(Color32 c) { return c.b > c.r + 15 && Brightness(c) < 200; }

class ScreensRender : public RenderedMain {
 protected:
  // Renders one frame and writes it as screens/<name>.png in the build folder.
  Picture Shoot(const std::string& name) {
    game.world().SetRenderingEnabled(display->BeginRender());
    game.Step();
    display->Present();
    if (const char* dir = std::getenv("MR_BUILD_DIR")) {
      std::filesystem::create_directories(std::string(dir) + "/screens");
      display->Capture(std::string(dir) + "/screens/" + name + ".png");
    }
    game.world().SetRenderingEnabled(false);
    return Picture::Of(*display);
  }
  void Play() {
    screens.Press("PlayButton");
    game.Step(30);
  }
};

// The start-up scene's very first frame already shows the start screen: the painted
// scenery (no black left), the title banner and the loading label's pill.
TEST_F(ScreensRender, StartScreenShowsFromTheFirstFrame) {
  game.Reset();
  AddContentSystems(game.world(), *display);
  // A configuration that is not ready keeps the start-up scene after its first frame, so
  // its widgets can still be found; without any, "Main" replaces it at the end of that
  // frame (the frame's picture is the same).
  game.WriteFile("remote_config.json", "{not ready");
  game.Load("Startup");
  Picture p = Shoot("start");
  EXPECT_EQ(p.Count([](Color32 c) { return Brightness(c) < 30; }), 0) << "black pixels in the first frame";
  EXPECT_TRUE(IsNavy(p.At(screens.CentreOf("TitleBanner") + engine::Vec3{-200, -60, 0})));
  EXPECT_TRUE(IsNavy(p.At(screens.CentreOf("LoadingPill") + engine::Vec3{-120, 0, 0})));
}

TEST_F(ScreensRender, MenuShowsTheGreenPlayButtonOverTheRoad) {
  Picture p = Shoot("menu");
  ASSERT_EQ(p.rgba.size(), size_t(540 * 960 * 4));
  engine::Vec3 play = screens.CentreOf("PlayButton");
  EXPECT_TRUE(IsGreen(p.At(play + engine::Vec3{-150, 0, 0})));
  EXPECT_TRUE(IsNavy(p.At(screens.CentreOf("TitleBanner") + engine::Vec3{-200, -60, 0})));
}

TEST_F(ScreensRender, HudThenPauseDimsTheGame) {
  Play();
  Picture hud = Shoot("hud");
  EXPECT_TRUE(IsNavy(hud.At(screens.CentreOf("PauseButton") + engine::Vec3{0, -24, 0})));
  screens.Press("PauseButton");
  game.Step();
  Picture paused = Shoot("pause");
  EXPECT_TRUE(IsGreen(paused.At(screens.CentreOf("ResumeButton") + engine::Vec3{-120, 0, 0})));
  const engine::Vec3 road{270, 200, 0};  // below the card: the road, dimmed
  EXPECT_LT(Brightness(paused.At(road)), Brightness(hud.At(road)) * 0.75f);
}

TEST_F(ScreensRender, ResultScreensShowTheirCards) {
  struct Case {
    const char* name;
    const char* screen;
    int budget;  // held at the end
  };
  const Case cases[] = {
      {"level_completed", "LevelCompleted", 164},
      {"level_completed_loss", "LevelCompleted", 82},
      {"game_over", "GameOver", -2},
      {"time_up", "GameOverComplete", 130},
      {"new_best", "NewBest", -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.Reset();
    AddContentSystems(game.world(), *display);
    if (std::string(c.screen) == "NewBest") engine::Services::Prefs().SetFloat("Score", 12);
    game.Load("Main");
    game.Step(2);
    Play();
    const std::string screen = c.screen;
    A::LS().playerBudget = c.budget;
    if (screen == "LevelCompleted") {
      A::LevelCompleted();
    } else {
      A::GameOver(screen == "GameOverComplete");
    }
    game.Step(20);
    ASSERT_TRUE(screens.Showing(c.screen));
    Picture p = Shoot(c.name);
    EXPECT_TRUE(IsGreen(p.At(screens.CentreOf("ReplayButton") + engine::Vec3{-150, 0, 0})));
    EXPECT_TRUE(IsNavy(p.At(screens.CentreOf("Card") + engine::Vec3{-220, 0, 0})));
  }
}

}  // namespace
