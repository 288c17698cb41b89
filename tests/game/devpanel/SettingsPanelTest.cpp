// The settings panel in the real main scene: opening over a running game and closing
// again, and the rows driven through their widgets with pointer taps and typing: what
// Save writes to the live values and the store, and what Clear puts back.
#include <gtest/gtest.h>

#include "PanelProbe.h"
#include "engine/services/Services.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/core/A.h"
#include "game/core/DataReaders.h"
#include "game/core/GameController.h"
#include "game/devpanel/DevHost.h"
#include "tests/support/LogCapture.h"

using namespace engine;
namespace Cast = ExtensionTypeCast;

namespace {

// Starts the whole game for each test, sets GameController's static values and works the panel
// through taps. Data moves between three places: Show copies live values into the row widgets,
// Save carries the widgets to the live values and the store, and Clear empties the store and
// resets the other two. DevHost::isEditor is static, so it is raised before StartGame builds the
// panel and lowered again in TearDown, or it would reach later tests.
class SettingsPanel : public ::testing::Test {
 protected:
  LogCapture log;
  GameHarness game;

  // The developer panel is built in the development build only.
  void SetUp() override {
    DevHost::isEditor = true;
    game.StartGame();
    gs = &A::GS();
  }
  void TearDown() override { DevHost::isEditor = false; }
  // Fits keys whose row is an InputField; toggle and dropdown rows are read through their own
  // components.
  std::string TextOf(Data key) { return RowWidget(*gs, key).GetComponent<InputField>()->text; }
  Entity& Button(const char* name) { return *game.world().Find(name); }

  GameSettings* gs = nullptr;
};

TEST_F(SettingsPanel, OpensOverAPlayingGameAndClosesBackToIt) {
  A::GC().Play();
  ASSERT_TRUE(A::IsPlaying());
  gs->Settings();
  game.Step();
  EXPECT_TRUE(gs->IsShowing());
  EXPECT_TRUE(A::IsSettings());
  EXPECT_EQ(Time::timeScale, 0);
  TapOn(game, Button("DoneButton"));
  EXPECT_FALSE(gs->IsShowing());
  EXPECT_TRUE(A::IsPlaying());
  EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(SettingsPanel, DoneWithoutShowPutsBackTheInitialState) {
  // The state is set directly and the panel was not opened, so there is no earlier state to return
  // to. Done then replaces Playing with Starting instead of leaving it.
  GameController::State = GameState::Playing;
  gs->Done();
  EXPECT_TRUE(A::IsStarting());
}

TEST_F(SettingsPanel, ShowFillsEveryRowFromTheLiveValues) {
  GameController::Score = 12.5f;
  GameController::Coin = 40;
  GameController::PlayerName = "Ann";
  // Vibration is on by default, so a toggle that Show failed to fill would be caught here.
  GameController::IsVibration = false;
  GameController::PlayerSkinIdx = 2;
  gs->Show();
  EXPECT_EQ(TextOf(Data::Score), "12.5");
  EXPECT_EQ(TextOf(Data::Coin), "40");
  EXPECT_EQ(TextOf(Data::PlayerName), "Ann");
  EXPECT_FALSE(RowWidget(*gs, Data::IsVibration).GetComponent<Toggle>()->isOn);
  EXPECT_EQ(RowWidget(*gs, Data::PlayerSkinIdx).GetComponent<Dropdown>()->value, 2);
}

TEST_F(SettingsPanel, SaveOfTextThatIsNoNumberStoresZero) {
  GameController::Coin = 7;
  gs->Show();
  // The field accepts letters even for a number key; parsing waits until Save, which turns "abc"
  // into 0 rather than keeping the old 7.
  TypeInto(game, RowWidget(*gs, Data::Coin), "abc");
  EXPECT_EQ(TextOf(Data::Coin), "abc");
  TapOn(game, Button("SaveButton"));
  EXPECT_EQ(GameController::Coin, 0);
  EXPECT_EQ(Cast::I(Data::Coin), 0);
  // Tells a stored 0 from a key that was not written at all.
  EXPECT_TRUE(Services::Prefs().HasKey("Coin"));
  EXPECT_TRUE(gs->IsShowing()) << "Save leaves the panel open";
}

TEST_F(SettingsPanel, SaveWritesTypedTappedAndChosenValues) {
  gs->Show();
  TypeInto(game, RowWidget(*gs, Data::Level), "7");
  TypeInto(game, RowWidget(*gs, Data::PlayerName), "Zed");
  TapOn(game, RowWidget(*gs, Data::IsVibration));  // on -> off
  Entity& skins = RowWidget(*gs, Data::PlayerSkinIdx);
  TapOn(game, skins);
  Dropdown& dropdown = *skins.GetComponent<Dropdown>();
  ASSERT_TRUE(dropdown.expanded());
  // The item's rectangle is in the dropdown's local space and needs the list open. Its centre goes
  // through TransformPoint to become the screen point for the tap.
  const Rect item = dropdown.ItemRect(3);
  const Vec3 at = skins.transform().TransformPoint({item.Center().x, item.Center().y, 0});
  game.Tap(at.x, at.y);
  TapOn(game, Button("SaveButton"));
  EXPECT_EQ(GameController::Level, 7);
  EXPECT_EQ(GameController::PlayerName, "Zed");
  EXPECT_FALSE(GameController::IsVibration);
  EXPECT_EQ(GameController::PlayerSkinIdx, 3);
  EXPECT_EQ(Cast::I(Data::Level), 7);
  EXPECT_EQ(Cast::Str(Data::PlayerName), "Zed");
  EXPECT_FALSE(Cast::B(Data::IsVibration));
  EXPECT_EQ(Cast::I(Data::PlayerSkinIdx), 3);
}

TEST_F(SettingsPanel, ClearErasesTheStoreAndPutsDefaultsBack) {
  // No row of the panel stands for this key, so its removal shows that Clear wipes the whole store
  // and not just the panel's keys.
  Services::Prefs().SetString("Unrelated", "x");
  GameController::Level = 5;
  GameController::PlayerName = "Ann";
  gs->Show();
  TapOn(game, Button("SaveButton"));
  // Without a value known to be stored, the missing keys checked after Clear would prove nothing.
  ASSERT_EQ(Cast::I(Data::Level), 5);
  TapOn(game, Button("ClearButton"));
  // The defaults go back to the widgets and live values but not into the store: Level reads 1
  // again and still has no key.
  for (const char* key : {"Level", "PlayerName", "Unrelated", "Coin", "Score"})
    EXPECT_FALSE(Services::Prefs().HasKey(key)) << key;
  EXPECT_EQ(TextOf(Data::PlayerName), "Player");
  EXPECT_EQ(GameController::PlayerName, "Player");
  EXPECT_EQ(TextOf(Data::Level), "1");
  EXPECT_EQ(GameController::Level, 1);
  EXPECT_TRUE(RowWidget(*gs, Data::IsVibration).GetComponent<Toggle>()->isOn);
  EXPECT_TRUE(gs->IsShowing());
}

}  // namespace

namespace {

// Goes through the menu's own button rather than calling Settings(), which also checks that the
// button is wired to the panel.
TEST_F(SettingsPanel, TheMenuSettingsButtonOpensIt) {
  TapOn(game, Button("SettingsButton"));
  EXPECT_TRUE(gs->IsShowing());
  EXPECT_TRUE(A::IsSettings());
}

}  // namespace
