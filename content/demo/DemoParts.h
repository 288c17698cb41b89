// The pieces the demo scene is built from (content/demo only).
#pragma once
#include "engine/scene/World.h"

namespace demo {

void BuildDemoWorld(engine::World& world);
void BuildDemoCanvas(engine::World& world);

}  // namespace demo
