// Flat-shaded meshes from loose triangles, each turned so its front faces a given way
// (front faces are clockwise, so the winding follows from the outward direction).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

namespace toolkit_demo {

struct Facets {
  std::vector<engine::Vec3> corners;  // three per triangle

  void Triangle(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 outward);
  void Quad(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, engine::Vec3 outward);
  std::shared_ptr<engine::Mesh> ToMesh(std::string name) const;
};

// The inner-corner fillet of a unit cell, one unit tall from y = 0: the part of the
// quarter (0 … ½, 0 … ½) in x and z outside the circle of radius ½ about the origin.
std::shared_ptr<engine::Mesh> FilletMesh(int arcSteps);

}  // namespace toolkit_demo
