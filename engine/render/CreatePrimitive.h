// A new entity showing a primitive shape: a MeshFilter with the shared mesh of the shape
// and a MeshRenderer with a new "Standard" material. (Colliders are the physics module's.)
#pragma once
#include <string>

#include "engine/render/PrimitiveMeshes.h"
#include "engine/scene/World.h"

namespace engine {

Entity& CreatePrimitive(World& world, PrimitiveType type, Transform* parent = nullptr);

}  // namespace engine
