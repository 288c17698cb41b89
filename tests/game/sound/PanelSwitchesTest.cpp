// The player's settings panel drives the mixer end to end in the real main scene:
// its buttons and switches click; flipping "Music" off silences the music at once,
// exactly; "Sound" off silences the buttons; "Music" on again brings the loop back.
#include <gtest/gtest.h>

#include "tests/content/screens/ScreenDriver.h"
#include "tests/game/sound/SoundOutput.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr const char* kCard = "Canvas/PlayerSettings/PlayerSettingsPanel/SettingsCard/";

std::string Switch(const std::string& row) { return std::string(kCard) + "Row " + row + "/Switch"; }

TEST(PanelSwitches, ThePlayersSwitchesMuteTheMixerAtOnce) {
  LogCapture log;
  GameHarness game;
  ScreenDriver screens{game};
  SoundOutput sound;
  game.StartGame();
  // Two frames a press; what those frames sounded like is pulled afterwards.
  auto press = [&](const std::string& name) {
    screens.Press(name);
    sound.Frame();
    sound.Frame();
  };
  auto listen = [&](int frames) {
    bool heard = false;
    for (int i = 0; i < frames; ++i) {
      game.Step();
      heard |= !Silent(sound.Frame());
    }
    return heard;
  };
  EXPECT_TRUE(listen(30)) << "the menu's music";

  const int buttons = sound.Starts(Sfx::Button);
  press("SettingsButton");
  press(Switch("Music"));
  EXPECT_EQ(sound.Starts(Sfx::Button), buttons + 2) << "the menu's button and the panel's switch click";
  listen(1);  // the 5 ms fade
  EXPECT_FALSE(listen(30)) << "music off: exact silence";

  press(Switch("Sound"));
  listen(1);
  press("SettingsDoneButton");
  EXPECT_EQ(sound.Starts(Sfx::Button), buttons + 3) << "sound off: Done makes no sound";

  press("SettingsButton");
  press(Switch("Music"));
  EXPECT_TRUE(listen(30)) << "music on again";
}

}  // namespace
