// The player's character: its entity tree with the named children the run relies on
// ("MeshCont", "MeshCont/FruitHolder", "BudgetTextContainer", "ProfitBubblePos"),
// its trigger volume tagged "Player" on a kinematic body, the trade, budget and
// steering behaviours, and an animator with the bool "isFinished".
#pragma once

namespace engine {
class Entity;
class World;
}  // namespace engine

engine::Entity& BuildPlayerCharacter(engine::World& world);
