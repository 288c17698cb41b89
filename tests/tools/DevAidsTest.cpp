// marketroad-dev's development aids: inside the editor, Dbg's debug lines reach the
// host's drawing for their duration, and the player settings are written.
#include <gtest/gtest.h>

#include <optional>

#include "game/core/GameController.h"
#include "game/devpanel/DevHost.h"
#include "tests/tools/DebugLineScene.h"
#include "tests/tools/TempRoot.h"
#include "tools/DevAids.h"
#include "tools/IO.h"

namespace {

// Runs a headless scene, or a world in a temporary root, with the aids turned on, then looks at
// rendered pixels or at written files. The scene's drawer issues a red line during the world step,
// and RowOf turns the line's height into the screen row where RedPixels should find it.
class DevAidsLines : public ::testing::Test {
 protected:
  void SetUp() override {
    DevAids::TurnOn();
    // An empty picture means that nothing can be rendered here; skipping in SetUp also keeps the
    // test body from running.
    if (scene.Frame().empty()) GTEST_SKIP() << "no offscreen context on this machine";
  }
  DebugLineScene scene;
};

}  // namespace

TEST_F(DevAidsLines, ALineIsDrawnWhereItLiesForOneFrame) {
  EXPECT_TRUE(DevHost::isEditor);
  std::vector<uint8_t> picture = scene.Frame();
  int row = scene.RowOf(0);
  EXPECT_GT(scene.RedPixels(picture, row - 3, row + 3), 200);
  // Equal counts for the whole picture and the six-row band mean that no red lies elsewhere.
  EXPECT_EQ(scene.RedPixels(picture), scene.RedPixels(picture, row - 3, row + 3)) << "red away from the line";
  EXPECT_TRUE(scene.BackgroundShows(picture));
  scene.drawer->draw = false;
  EXPECT_EQ(scene.RedPixels(scene.Frame()), 0) << "a line of duration 0 outlived its frame";
}

TEST_F(DevAidsLines, LinesOfFramesNotRenderedDoNotShowLater) {
  scene.drawer->y = 1;
  // These steps still issue lines at height 1; any that were kept would show in the rendered frame
  // below.
  for (int i = 0; i < 3; ++i) scene.Frame(false);
  scene.drawer->y = -1;
  std::vector<uint8_t> picture = scene.Frame();
  int low = scene.RowOf(-1), high = scene.RowOf(1);
  // The bands reach three rows to either side, so this gap keeps them from overlapping.
  ASSERT_GT(high - low, 20);
  EXPECT_GT(scene.RedPixels(picture, low - 3, low + 3), 200);
  EXPECT_EQ(scene.RedPixels(picture, high - 3, high + 3), 0);
}

TEST(DevAids, EachNewWorldGetsItsOwnDrawing) {
  DevAids::TurnOn();
  // A new world may take the address of the one before it; it must still draw.
  std::optional<DebugLineScene> scene;
  for (float y : {0.0f, 1.0f}) {
    scene.reset();
    // The optional builds both scenes in its own storage, so the second world has the address of
    // the first.
    scene.emplace();
    scene->drawer->y = y;
    std::vector<uint8_t> picture = scene->Frame();
    if (picture.empty()) GTEST_SKIP() << "no offscreen context on this machine";
    int row = scene->RowOf(y);
    EXPECT_GT(scene->RedPixels(picture, row - 3, row + 3), 200) << "world " << y;
  }
}

TEST(DevAids, CreatingTheGameControllerRunsTheSetUp) {
  TempRoot root;
  // Set-up writes nothing in an empty root, so the root needs a source file first.
  IO::CrtFile("toolkit/extensions/ExtensionEntity.h", "namespace ExtensionEntity {\n}\n");
  engine::World world;
  DevAids::TurnOn();
  // The world is never stepped, so adding the component must itself be enough to run the set-up.
  world.CreateEntity("GameController").AddComponent<GameController>();
  EXPECT_TRUE(IO::IsDirExists("build"));
  EXPECT_TRUE(IO::IsFileExists("tools/settings/EditorSettings.txt"));
}

TEST(DevAids, PlayerSettingsChangeWritesThePublishingFields) {
  TempRoot root;
  engine::World world;
  DevAids::TurnOn();
  A::PlayerSettingsChange();
  std::string text = IO::ReadFile(IO::GetPsPath() + "PlayerSettings.txt");
  EXPECT_NE(text.find("companyName: Quillorn\n"), std::string::npos) << text;
  EXPECT_NE(text.find("productName: Game Name\n"), std::string::npos) << text;
  EXPECT_NE(text.find("version: 1.0\n"), std::string::npos) << text;
}
