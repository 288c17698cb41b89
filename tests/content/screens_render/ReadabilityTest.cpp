// Every text of the screens a player sees is readable on a phone: at 540×960 no text is
// smaller than 16 px, and each reaches a contrast of 4.5:1 against the pixels behind it
// (the text's colour against the frame drawn without the texts, at the text's glyphs).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "content/Content.h"
#include "engine/core/Time.h"
#include "engine/platform/Display.h"
#include "engine/services/Services.h"
#include "game/core/A.h"
#include "game/core/LevelSpawner.h"
#include "tests/content/screens/ScreenDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Readability.h"

namespace {

constexpr float kSmallestText = 16;  // pixels at 540×960
constexpr float kLeastContrast = 4.5f;

class Readability : public ::testing::Test {
 protected:
  LogCapture log;
  GameHarness game;
  ScreenDriver screens{game};
  std::unique_ptr<engine::Display> display = engine::CreateHeadlessDisplay({});

  void SetUp() override { unsetenv("DISPLAY"); }
  void Start(const std::function<void()>& storeFirst = {}) {
    game.Reset();
    AddContentSystems(game.world(), *display);
    if (storeFirst) storeFirst();
    game.Load("Main");
    game.Step(2);
  }
  void Play() {
    screens.Press("PlayButton");
    game.Step(30);
  }
  // The frame as it stands: the game's clock is held so both drawings match.
  Picture Shoot() {
    const float scale = engine::Time::timeScale;
    engine::Time::timeScale = 0;
    game.world().SetRenderingEnabled(display->BeginRender());
    game.Step();
    display->Present();
    game.world().SetRenderingEnabled(false);
    engine::Time::timeScale = scale;
    return Picture::Of(*display);
  }
  // The texts of the screens on top (entity paths).
  void ExpectReadable(const std::vector<std::string>& roots) {
    const auto readings = ReadTexts(game.world(), roots, [this] { return Shoot(); });
    EXPECT_FALSE(readings.empty());
    for (const TextReading& r : readings) {
      EXPECT_GE(r.pixelSize, kSmallestText - 0.5f) << r.name;
      EXPECT_GE(r.contrast, kLeastContrast) << r.name << " (" << r.glyphPixels << " glyph pixels)";
      if (std::getenv("MR_PRINT_READINGS"))
        std::printf("%5.1f px %5.2f:1  %s\n", r.pixelSize, r.contrast, r.name.c_str());
    }
  }
  void EndWith(const std::string& screen, int budget) {
    A::LS().playerBudget = budget;
    if (screen == "LevelCompleted")
      A::LevelCompleted();
    else
      A::GameOver(screen == "GameOverComplete");
    game.Step(20);
    ASSERT_TRUE(screens.Showing(screen));
  }
};

TEST_F(Readability, MenuAndThePlayersSettings) {
  Start();
  {
    SCOPED_TRACE("menu");
    ExpectReadable({"Canvas/Menu"});
  }
  screens.Press("SettingsButton");
  {
    SCOPED_TRACE("settings");
    ExpectReadable({"Canvas/PlayerSettings"});
  }
  screens.Press("ResetProgressButton");
  SCOPED_TRACE("reset question");
  ExpectReadable({"Canvas/PlayerSettings/PlayerSettingsPanel/ResetQuestion"});
}

TEST_F(Readability, HudAndPause) {
  Start();
  Play();
  {
    SCOPED_TRACE("hud");
    ExpectReadable({"Canvas/Hud", "Player"});  // with the budget over the character
  }
  screens.Press("PauseButton");
  game.Step();
  SCOPED_TRACE("pause");
  ExpectReadable({"Canvas/Pause"});
}

TEST_F(Readability, EveryResultScreen) {
  struct Case {
    const char* screen;
    int budget;  // held at the end
  };
  const Case cases[] = {
      {"LevelCompleted", 164}, {"LevelCompleted", 80}, {"GameOver", -2}, {"GameOverComplete", 130}, {"NewBest", -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " with " + std::to_string(c.budget));
    Start([&] {
      if (std::string(c.screen) == "NewBest") engine::Services::Prefs().SetFloat("Score", 12);
    });
    Play();
    EndWith(c.screen, c.budget);
    ExpectReadable({std::string("Canvas/") + c.screen});
  }
}

}  // namespace
