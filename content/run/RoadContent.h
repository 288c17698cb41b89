// The road of the main scene: the treadmill with its tile pool and the templates
// of tiles, stalls, fruit, buyers, houses, pedestrians and the finish line.
#pragma once

namespace engine {
class World;
}

void RegisterRoadTemplates();
void BuildRoad(engine::World& world);
