// The game as marketroad links it, without the tooling: not inside the development
// editor, debug lines draw nothing, and the editor operations of A do nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/core/GameController.h"
#include "game/devpanel/DevHost.h"
#include "tests/support/TempDir.h"
#include "tests/tools/DebugLineScene.h"

namespace fs = std::filesystem;

TEST(GameBuild, DebugLinesDrawNothing) {
  DebugLineScene scene;
  std::vector<uint8_t> picture = scene.Frame();
  if (picture.empty()) GTEST_SKIP() << "no offscreen context on this machine";
  picture = scene.Frame();
  EXPECT_TRUE(scene.BackgroundShows(picture));
  EXPECT_EQ(scene.RedPixels(picture), 0);
}

TEST(GameBuild, EditorOperationsDoNothingOutsideTheEditor) {
  EXPECT_FALSE(DevHost::isEditor);
  TempDir dir;
  fs::path before = fs::current_path();
  fs::current_path(dir.path());
  engine::World world;
  int entities = world.entityCount();
  A::SetGameViewScale();
  A::SaveOpenScenes();
  A::PlayerSettingsChange();
  EXPECT_EQ(world.entityCount(), entities);
  EXPECT_EQ(world.FindObjectOfType<GameController>(), nullptr);
  EXPECT_TRUE(fs::is_empty(dir.path())) << "an editor operation wrote into the project folder";
  fs::current_path(before);
}

TEST(GameBuild, CreatingTheGameControllerRunsNoSetUp) {
  TempDir dir;
  fs::path before = fs::current_path();
  fs::current_path(dir.path());
  // Looks like a checkout to the set-up, which would then at least create build/.
  fs::create_directories(dir / "toolkit/extensions");
  std::ofstream(dir / "toolkit/extensions/ExtensionEntity.h") << "namespace ExtensionEntity {\n}\n";
  engine::World world;
  world.CreateEntity("GameController").AddComponent<GameController>();
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
      << "the project set-up ran in the game";
  fs::current_path(before);
}
