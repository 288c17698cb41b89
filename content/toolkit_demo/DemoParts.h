// The builders behind the toolkit demos' registrations (content/toolkit_demo only).
#pragma once
#include "engine/scene/World.h"

namespace toolkit_demo {

void BuildRoadDemo(engine::World& world);
void BuildLevelDemo(engine::World& world);
// The "Main/Effect" tree: a flash with shards that fly out, shrink and take its colour.
engine::Entity& BuildEffect(engine::World& world);

}  // namespace toolkit_demo
