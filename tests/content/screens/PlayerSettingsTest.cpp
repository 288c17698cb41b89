// The player's settings panel in the real main scene, driven by taps and typing: the
// menu's Settings opens it over a stopped game, its switches store their keys at once,
// the name goes to the store and the menu, and "Reset progress" asks before it erases.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/Services.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/ui/CanvasController.h"
#include "game/ui/PlayerSettings.h"
#include "tests/content/screens/ScreenDriver.h"
#include "tests/support/LogCapture.h"

namespace Services = engine::Services;

namespace {

constexpr const char* kCard = "Canvas/PlayerSettings/PlayerSettingsPanel/SettingsCard/";

class PlayerSettingsPanel : public ::testing::Test {
 protected:
  LogCapture log;
  GameHarness game;
  ScreenDriver screens{game};

  void Open() {
    game.StartGame();
    screens.Press("SettingsButton");
    ASSERT_TRUE(Panel().IsShowing());
  }
  PlayerSettings& Panel() { return *game.world().FindObjectOfType<PlayerSettings>(true); }
  std::string Switch(const std::string& row) { return std::string(kCard) + "Row " + row + "/Switch"; }
  bool IsOn(const std::string& row) { return game.world().Find(Switch(row))->GetComponent<engine::Toggle>()->isOn; }
  // Some progress and some options, as a player who played a while has them.
  void StoreAPlayedGame() {
    auto& prefs = Services::Prefs();
    prefs.SetInt("Level", 5);
    prefs.SetInt("Balance", 240);
    prefs.SetFloat("Best", 3);
    prefs.SetString("PlayerName", "Rosa");
    prefs.SetInt("IsSound", 0);
    prefs.SetInt("IsVibration", 0);
  }
};

TEST_F(PlayerSettingsPanel, SettingsOpensThePlayersPanelOverAStoppedGameAndDoneCloses) {
  Open();
  EXPECT_TRUE(A::IsSettings());
  EXPECT_EQ(engine::Time::timeScale, 0);
  EXPECT_FALSE(screens.Showing("SettingsPanel")) << "no developer panel in the game";
  screens.Press("SettingsDoneButton");
  EXPECT_FALSE(Panel().IsShowing());
  EXPECT_TRUE(A::IsStarting());
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_TRUE(screens.Showing("Menu"));
}

// Each switch stores its key the moment it is flipped (1 on, 0 off), and a new start
// shows what was stored.
TEST_F(PlayerSettingsPanel, SwitchesStoreTheirKeysAtOnceAndShowThemNextTime) {
  struct Case {
    const char* row;
    const char* key;
  };
  const Case cases[] = {{"Sound", "IsSound"}, {"Music", "IsMusic"}, {"Vibration", "IsVibration"}};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_TRUE(IsOn(c.row)) << "on when never stored";
    EXPECT_FALSE(Services::Prefs().HasKey(c.key));
    screens.Press(Switch(c.row));
    EXPECT_EQ(Services::Prefs().GetInt(c.key, -1), 0);
    EXPECT_FALSE(IsOn(c.row));
  }
  EXPECT_FALSE(GameController::IsVibration) << "the game's own flag follows";
  screens.Press(Switch("Music"));
  EXPECT_EQ(Services::Prefs().GetInt("IsMusic", -1), 1);
  game.Restart();
  Open();
  EXPECT_FALSE(IsOn("Sound"));
  EXPECT_TRUE(IsOn("Music"));
  EXPECT_FALSE(IsOn("Vibration"));
}

TEST_F(PlayerSettingsPanel, TheNameGoesToTheStoreAndTheMenuOnDone) {
  Open();
  screens.Press(std::string(kCard) + "SettingsName");
  engine::Input::BeginFrame(GameHarness::kFrame);
  engine::Input::FeedText(std::string(6, '\b') + "Kim");
  game.world().Step(GameHarness::kFrame);
  screens.Press("SettingsDoneButton");
  EXPECT_EQ(Services::Prefs().GetString("PlayerName", ""), "Kim");
  EXPECT_EQ(GameController::PlayerName, "Kim");
  EXPECT_EQ(A::CC().playerNameInp->text, "Kim") << "a run started from the menu keeps it";
}

TEST_F(PlayerSettingsPanel, ResetAsksFirstAndCancelKeepsEverything) {
  StoreAPlayedGame();
  Open();
  screens.Press("ResetProgressButton");
  EXPECT_TRUE(Panel().IsAsking());
  EXPECT_EQ(Services::Prefs().GetInt("Level", -1), 5) << "asking erases nothing";
  screens.Press("CancelResetButton");
  EXPECT_FALSE(Panel().IsAsking());
  EXPECT_TRUE(Panel().IsShowing());
  screens.Press("SettingsDoneButton");
  game.Step(2);
  auto& prefs = Services::Prefs();
  EXPECT_EQ(prefs.GetInt("Level", -1), 5);
  EXPECT_EQ(prefs.GetInt("Balance", -1), 240);
  EXPECT_EQ(prefs.GetFloat("Best", -1), 3);
  EXPECT_EQ(GameController::Level, 5);
}

// The confirmation erases the progress, keeps the name and the options, and the menu
// comes back at level 1.
TEST_F(PlayerSettingsPanel, ConfirmedResetErasesTheProgressOnly) {
  StoreAPlayedGame();
  Open();
  engine::Ref<CanvasController> before(&A::CC());
  screens.Press("ResetProgressButton");
  screens.Press("ConfirmResetButton");
  game.Step(2);
  auto& prefs = Services::Prefs();
  for (const char* key : {"Level", "Balance", "Best"}) EXPECT_FALSE(prefs.HasKey(key)) << key;
  EXPECT_EQ(prefs.GetString("PlayerName", ""), "Rosa");
  EXPECT_EQ(prefs.GetInt("IsSound", -1), 0);
  EXPECT_EQ(prefs.GetInt("IsVibration", -1), 0);
  EXPECT_FALSE(before) << "the main scene started afresh";
  EXPECT_EQ(GameController::Level, 1);
  EXPECT_EQ(GameController::Balance, 0);
  EXPECT_TRUE(A::IsStarting());
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_TRUE(screens.Showing("Menu"));
  EXPECT_FALSE(Panel().IsShowing());
}

}  // namespace
