// The road and its templates.
#include "content/run/RoadContent.h"

#include "engine/scene/World.h"

void RegisterRoadTemplates() {}

void BuildRoad(engine::World&) {}
