// The player's character and its budget label.
#include "content/run/PlayerContent.h"

#include "content/Tuning.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/run/Player.h"

using namespace engine;

Entity& BuildPlayerCharacter(World& world) {
  Entity& player = world.CreateEntity("Player");
  player.tag = "Player";
  Entity& budgetLabel = world.CreateEntity("BudgetTextContainer", &player.transform());
  budgetLabel.transform().SetLocalPosition({0, 2.2f, 0});
  Text& text = budgetLabel.AddComponent<Text>();
  Player& behaviour = player.AddComponent<Player>();
  behaviour.budget = tuning::kPlayerStartBudget;
  behaviour.budgetText = &text;
  behaviour.data->isPlayer = true;
  world.CreateEntity("ProfitBubblePos", &player.transform()).transform().SetLocalPosition({0, 2.8f, 0});
  return player;
}
