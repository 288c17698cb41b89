// Facing of the convex shapes: seen from outside every triangle is clockwise, so with the
// platform's rule its (b - a) x (c - a) points away from a point inside the shape.
#include <functional>
#include <string>

#include "MeshChecks.h"
#include "toolkit/mesh/Msh.h"

using namespace engine;

namespace {

const Vec3 kStraight[] = {{0, 0, 0}, {0, 0, 4}, {0, 0, 10}};

// The mean of the vertices: inside any convex shape.
Vec3 InnerPoint(const Mesh& mesh) {
  Vec3 sum{};
  for (auto& v : mesh.vertices) sum += v;
  return sum / float(mesh.vertices.size());
}

struct ConvexCase {
  std::string name;
  std::function<void(Mesh&)> build;
};

TEST(MeshWinding, ConvexShapesFaceAwayFromTheirCentre) {
  const ConvexCase cases[] = {
      {"box",
       [](Mesh& m) {
         Msh::Box(m, {1, 2, 3});
       }},
      {"cone", [](Mesh& m) { Msh::Cone(m, 32, 0.5f, 0, 1, true); }},
      {"cylinder flat", [](Mesh& m) { Msh::Cone(m, 7, 0.5f, 0.5f, 2, false); }},
      {"frustum", [](Mesh& m) { Msh::Cone(m, 5, 1, 0.25f, 1, true); }},
      {"uv sphere", [](Mesh& m) { Msh::UvSphere(m, 32, 16, 0.5f, true); }},
      {"uv sphere 2 rings flat", [](Mesh& m) { Msh::UvSphere(m, 6, 2, 1, false); }},
      {"icosphere", [](Mesh& m) { Msh::IcoSphere(m, 0, 1); }},
      {"icosphere 3", [](Mesh& m) { Msh::IcoSphere(m, 3, 1); }},
      {"sector", [](Mesh& m) { Msh::SectorSegment(m, 2, 1, 3, 90, 90, 4, false); }},
      {"segment", [](Mesh& m) { Msh::SectorSegment(m, 2, 1, 3, 30, 120, 6, true); }},
      {"straight road",
       [](Mesh& m) {
         Msh::Road(m, false, kStraight, {}, {2, 1});
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh mesh;
    c.build(mesh);
    const Vec3 inside = InnerPoint(mesh);
    int checked = 0;
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
      Vec3 normal = meshtest::FaceNormal(mesh, t);
      if (normal.Magnitude() < 1e-7f) continue;  // apex and segment-cap triangles are degenerate
      ++checked;
      EXPECT_GT(Dot(normal, meshtest::Centroid(mesh, t) - inside), 0) << "triangle " << t / 3;
    }
    EXPECT_GT(checked, 0);
  }
}

}  // namespace
