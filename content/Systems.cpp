// The world systems a game world needs, in the order they run within a frame:
// physics in the fixed steps; rendering, then the canvas and GUI pass, when drawing.
#include "content/Content.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/UiOverlays.h"

void AddContentSystems(engine::World& world, engine::Display&) {
  engine::PhysicsWorld::Of(world);
  engine::AddUiOverlays(world.AddSystem<engine::RenderSystem>());
}
