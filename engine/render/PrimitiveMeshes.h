// The primitive shapes, sized as the platform's are: a unit cube, a sphere of diameter
// 1, a cylinder and a capsule 2 tall and 1 across (axis y), a 10×10 plane in xz facing
// up, a 1×1 quad in xy facing -z (toward a camera looking along +z). All have normals
// and texture coordinates; faces are clockwise-front.
#pragma once
#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// A new mesh of the shape (the caller may edit it).
std::shared_ptr<Mesh> CreatePrimitiveMesh(PrimitiveType type);
// One shared, never-edited mesh per shape (for many renderers of the same shape).
const std::shared_ptr<Mesh>& SharedPrimitiveMesh(PrimitiveType type);

}  // namespace engine
