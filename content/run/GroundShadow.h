// Soft round ground shadows: a flat dark disc that fades toward its rim, laid on the
// ground under a character, buyer or stall so it stands on the road. Every shadow
// shares one mesh and one material in a queue of their own, so they draw together.
#pragma once

namespace engine {
class World;
class Transform;
}  // namespace engine

// A shadow under `parent`'s origin (its last child), `width` across and `depth` along
// the road in world units, lifted `lift` units to stay above the surface it stands on.
void AddGroundShadow(engine::World& world, engine::Transform& parent, float width, float depth, float lift = 0.02f);
