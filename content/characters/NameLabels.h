// The world-space labels of the characters: the follow-name label ("Main/FollowName":
// a Follow root with the name on its first child, on a dark plate sized to the text)
// and the floating score ("Main/AddScore": "+N" on its first child, rising and fading).
#pragma once

namespace engine {
class Entity;
class World;
}  // namespace engine

engine::Entity& BuildFollowName(engine::World& world);
engine::Entity& BuildAddScore(engine::World& world);
