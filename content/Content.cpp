// Registration of the game's scenes, templates and world systems.
#include "content/Content.h"

#include "engine/scene/World.h"

void RegisterContent() {}

void AddContentSystems(engine::World&, engine::Display&) {}
