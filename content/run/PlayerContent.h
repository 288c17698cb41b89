// The player's character: its entity tree with the named children the run relies on
// ("MeshCont", "MeshCont/FruitHolder", "BudgetTextContainer", "ProfitBubblePos").
#pragma once

namespace engine {
class Entity;
class World;
}  // namespace engine

engine::Entity& BuildPlayerCharacter(engine::World& world);
