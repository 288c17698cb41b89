// The main scene "Main": the controllers, the level holder, the camera rig, the
// screens, the road, the player's character and the other characters. Each area's
// content lives in its own folder; this file only puts them together in order.
#include "content/camera/CameraContent.h"
#include "content/characters/CharactersContent.h"
#include "content/characters/LeaderBoardContent.h"
#include "content/run/PlayerContent.h"
#include "content/run/RoadContent.h"
#include "content/scenes/Scenes.h"
#include "content/ui/ScreensContent.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/core/GameController.h"
#include "game/core/LevelSpawner.h"
#include "game/devpanel/GameSettings.h"

using namespace engine;

namespace {

void BuildMain(World& world) {
  StyleLeaderBoardColours(world.CreateEntity("GameController").AddComponent<GameController>());
  world.CreateEntity("LevelSpawner").AddComponent<LevelSpawner>();
  world.CreateEntity("GameSettings").AddComponent<GameSettings>();
  BuildCameraRig(world);
  BuildScreens(world);
  BuildRoad(world);
  BuildPlayerCharacter(world);
  BuildCharacters(world);
}

}  // namespace

void RegisterMainScene() {
  RegisterRoadTemplates();
  RegisterCharacterTemplates();
  Scenes::Register(kMainSceneName, BuildMain);
}
