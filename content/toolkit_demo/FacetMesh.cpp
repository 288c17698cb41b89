// Loose-triangle meshes and the fillet built from them.
#include "content/toolkit_demo/FacetMesh.h"

#include <cmath>
#include <utility>

#include "engine/math/Scalar.h"
#include "toolkit/mesh/Msh.h"

using namespace engine;

namespace toolkit_demo {

// Only the sign of the dot product counts, so outward need not have unit length. Swapping b and c
// reverses the winding without moving the triangle; a zero product keeps the given order.
void Facets::Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
  if (Dot(Cross(b - a, c - a), outward) < 0) std::swap(b, c);
  corners.insert(corners.end(), {a, b, c});
}

// Splits along a to c, so the corners must follow the outline in order, in either direction.
void Facets::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
  Triangle(a, b, c, outward);
  Triangle(a, c, d, outward);
}

std::shared_ptr<Mesh> Facets::ToMesh(std::string name) const {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = std::move(name);
  std::vector<int> indices(corners.size());
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = int(i);
  Msh::VsTsRn2(*mesh, corners, indices);
  return mesh;
}

std::shared_ptr<Mesh> FilletMesh(int arcSteps) {
  Facets f;
  const Vec3 up = Vec3::Up();
  const Vec3 corner{0.5f, 0, 0.5f};
  auto arc = [&](int i) {
    float a = 90.0f * i / arcSteps * kDeg2Rad;
    return Vec3{0.5f * std::cos(a), 0, 0.5f * std::sin(a)};
  };
  for (int i = 0; i < arcSteps; ++i) {
    Vec3 p = arc(i), q = arc(i + 1);
    // Both caps are fans from the cell's corner, which sees the whole arc. With 6 steps each one
    // spans 15° and adds four triangles; the two straight sides bring the total to 28.
    f.Triangle(corner + up, p + up, q + up, up);
    f.Triangle(corner, p, q, -up);
    f.Quad(p, q, q + up, p + up, -(p + q));  // the curved side faces the cell's centre
  }
  // The straight sides, against the neighbours.
  f.Quad({0.5f, 0, 0}, corner, corner + up, Vec3{0.5f, 0, 0} + up, Vec3::Right());
  f.Quad({0, 0, 0.5f}, corner, corner + up, Vec3{0, 0, 0.5f} + up, Vec3::Forward());
  return f.ToMesh("Fillet");
}

}  // namespace toolkit_demo
