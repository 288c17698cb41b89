// The shared stage of the toolkit demos: light, ambient, a camera above the scene at an
// angle that keeps a given ball of the world in view, and a coloured block helper.
#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scene/World.h"

namespace toolkit_demo {

// A sun from above and behind the camera, a soft ambient, no fog (the game's own scene
// leaves its fog settings behind in the shared render settings).
void AddDemoLight(engine::World& world);

// A main camera looking down on centre at pitch degrees below the horizon, turned by yaw
// degrees about y, far enough that a ball of the given radius fits the narrower side.
engine::Entity& AddOverheadCamera(engine::World& world, engine::Vec3 centre, float radius, float pitch, float yaw,
                                  engine::Color sky);

// A primitive under parent (the scene root when null) at a local position and scale,
// with its own material colour.
engine::Entity& AddShape(engine::World& world, engine::PrimitiveType type, engine::Transform* parent,
                         engine::Vec3 localPos, engine::Vec3 localScale, engine::Color col);
// The same for a mesh of our own, shared between the entities that show it.
engine::Entity& AddMeshShape(engine::World& world, std::shared_ptr<engine::Mesh> mesh, engine::Transform* parent,
                             engine::Vec3 localPos, engine::Vec3 localScale, engine::Color col);

}  // namespace toolkit_demo
