// The main scene's skeleton: the controllers, the level holder, the screens' panels
// and the player's character with its budget label. Later issues add the road,
// traders, HUD widgets and camera rig.
#include "content/scenes/Scenes.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraController.h"
#include "game/characters/BotSpawner.h"
#include "game/characters/EnvSpawner.h"
#include "game/core/GameController.h"
#include "game/core/LevelSpawner.h"
#include "game/devpanel/GameSettings.h"
#include "game/run/Player.h"
#include "game/ui/CanvasController.h"

using namespace engine;

namespace {

// The money each level starts with.
constexpr int kPlayerStartBudget = 100;

Entity& BuildPlayer(World& world) {
  Entity& player = world.CreateEntity("Player");
  player.tag = "Player";
  Entity& budgetLabel = world.CreateEntity("BudgetTextContainer", &player.transform());
  budgetLabel.transform().SetLocalPosition({0, 2.2f, 0});
  Text& text = budgetLabel.AddComponent<Text>();
  Player& behaviour = player.AddComponent<Player>();
  behaviour.budget = kPlayerStartBudget;
  behaviour.budgetText = &text;
  behaviour.data->isPlayer = true;
  world.CreateEntity("ProfitBubblePos", &player.transform()).transform().SetLocalPosition({0, 2.8f, 0});
  return player;
}

void BuildCanvas(World& world) {
  Entity& canvas = world.CreateEntity("Canvas");
  CanvasController& cc = canvas.AddComponent<CanvasController>();
  cc.menu = &world.CreateEntity("Menu", &canvas.transform());
  cc.hud = &world.CreateEntity("Hud", &canvas.transform());
  cc.pause = &world.CreateEntity("Pause", &canvas.transform());
}

void BuildMain(World& world) {
  world.CreateEntity("GameController").AddComponent<GameController>();
  world.CreateEntity("LevelSpawner").AddComponent<LevelSpawner>();
  world.CreateEntity("CameraController").AddComponent<CameraController>();
  world.CreateEntity("GameSettings").AddComponent<GameSettings>();
  world.CreateEntity("EnvSpawner").AddComponent<EnvSpawner>();
  BuildCanvas(world);
  BuildPlayer(world);
  world.CreateEntity("BotSpawner").AddComponent<BotSpawner>();
}

}  // namespace

void RegisterMainScene() { Scenes::Register(kMainSceneName, BuildMain); }
