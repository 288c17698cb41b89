// The world systems a game world needs: rendering, physics, canvas.
#include "content/Content.h"

#include "engine/scene/World.h"

void AddContentSystems(engine::World&, engine::Display&) {}
