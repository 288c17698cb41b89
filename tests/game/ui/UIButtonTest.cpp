// Each button type routes a click of its button widget to its operation.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/core/DataReaders.h"
#include "game/devpanel/GameSettings.h"
#include "game/ui/CanvasController.h"
#include "game/ui/UIButton.h"
#include "tests/game/ui/UiFixture.h"

namespace {

// Presses buttons by invoking their onClick event and checks the effect on the game state, the
// time scale, the stored preferences or the scene. SetUp builds the two targets the clicks act on,
// a canvas controller with a pause screen and a settings object with a panel, and runs one frame
// before the test body. GameController::State is static, so tests that depend on the starting
// state set it themselves.
class Buttons : public UiFixture {
 protected:
  CanvasController* cc = nullptr;
  GameSettings* settings = nullptr;

  void SetUp() override {
    UiFixture::SetUp();
    engine::Entity& canvas = world->CreateEntity("Canvas");
    cc = &canvas.AddComponent<CanvasController>();
    cc->pause = &world->CreateEntity("Pause", &canvas.transform());
    engine::Entity& gs = world->CreateEntity("GameSettings");
    // The panel child is in place before GameSettings is added to its parent.
    world->CreateEntity("Panel", &gs.transform());
    settings = &gs.AddComponent<GameSettings>();
    Step();
  }
  // No frame runs between adding the UIButton and the click, so it must be listening as soon as it
  // is added and must read its type no earlier than the click. Each call leaves another button
  // entity in the world.
  void Click(UIButtonType type) {
    engine::Entity& e = world->CreateEntity("Button");
    engine::Button& b = e.AddComponent<engine::Button>();
    e.AddComponent<UIButton>().type = type;
    b.onClick.Invoke();
  }
};

TEST_F(Buttons, PauseAndResumeGoThroughTheScreenController) {
  GameController::State = GameState::Playing;
  Click(UIButtonType::Pause);
  Step();
  EXPECT_EQ(GameController::State, GameState::Pause);
  EXPECT_TRUE(cc->pause->activeSelf());
  Click(UIButtonType::Resume);
  Step();
  EXPECT_EQ(GameController::State, GameState::Playing);
  EXPECT_FALSE(cc->pause->activeSelf());
}

TEST_F(Buttons, PlayStoresTheNameAndStartsTheRun) {
  GameController::PlayerName = "Ada";
  Click(UIButtonType::Play);
  EXPECT_EQ(GameController::State, GameState::Playing);
  EXPECT_EQ(ExtensionTypeCast::Str(Data::PlayerName), "Ada");
}

TEST_F(Buttons, ReplayReloadsMain) {
  static int builds = 0;
  builds = 0;
  engine::Scenes::Register("Main", [](engine::World&) { ++builds; });
  // Starts from frozen time, as an open settings panel leaves it, to show that a replay also sets
  // the scale back to 1.
  engine::Time::timeScale = 0;
  Click(UIButtonType::Replay);
  Step();
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(Buttons, SettingsOpensAndClosesThePanelAndClearErasesTheStore) {
  GameController::State = GameState::Playing;
  Click(UIButtonType::Settings);
  EXPECT_EQ(GameController::State, GameState::Settings);
  EXPECT_EQ(engine::Time::timeScale, 0);
  Click(UIButtonType::Save);
  EXPECT_EQ(GameController::State, GameState::Settings) << "saving keeps the panel open";
  prefs.SetInt("Coin", 5);
  Click(UIButtonType::Clear);
  // The fallback of -1 differs from the stored 5, so getting it back shows that the key is gone.
  EXPECT_EQ(prefs.GetInt("Coin", -1), -1);
  Click(UIButtonType::Done);
  EXPECT_EQ(GameController::State, GameState::Playing);
  EXPECT_EQ(engine::Time::timeScale, 1);
  Click(UIButtonType::Settings);
  Click(UIButtonType::Settings);
  EXPECT_EQ(GameController::State, GameState::Playing) << "the settings button also closes an open panel";
}

}  // namespace
