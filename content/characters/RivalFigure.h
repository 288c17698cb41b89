// The rivals' low-poly figure: faceted shoes, legs, shirt, arms, head and cap, about
// 2 units tall, feet at the origin, facing +z. Shirt, sleeves and cap take the colour
// of the character's leaderboard row, so a rival's body matches its name.
#pragma once
#include "engine/math/Color.h"

namespace engine {
class World;
class Transform;
}  // namespace engine

void BuildRivalFigure(engine::World& world, engine::Transform& root, engine::Color shirt);
