// Everything the game's content registers: scenes, templates, and the world's
// systems (rendering, physics, canvas) that the scenes need.
#pragma once

namespace engine {
class World;
class Display;
}  // namespace engine

// Registers the scenes and templates; safe to call more than once.
void RegisterContent();
// Adds the systems a world of this game needs, drawing into the display.
void AddContentSystems(engine::World& world, engine::Display& display);
