// Vertex and index counts of every builder, including the small counts at the edge of each shape.
#include <functional>
#include <string>

#include "MeshChecks.h"
#include "toolkit/mesh/Msh.h"

using namespace engine;

namespace {

// Runs the builders through one table and compares array sizes with fixed numbers, including the
// small arguments at which a shape loses its caps or vanishes. Each case builds into a mesh that
// already holds a box, so leftovers would show in the counts. The same loop then checks that
// optional arrays match the vertices in length and that indices stay in range. The lathe rows use
// this two-point profile: 18 vertices a step, so 8 steps give 144.
const Vec2 kLatheDefaults[] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}};
const Vec3 kTwoPoints[] = {{0, 0, 0}, {0, 0, 10}};

// One build with its expected sizes. Positions are counted apart from vertices because seams, caps
// and flat shading repeat a position.
struct CountCase {
  std::string name;
  std::function<void(Mesh&)> build;
  int vertices, indices, distinctPositions;  // distinctPositions -1: not checked
};

TEST(MeshShapes, BuildsTheDocumentedCounts) {
  // The numbers can be worked out by hand. A smooth cone of n steps has 4n + 2 vertices and 6n
  // side plus 6(n - 2) cap indices: 130 and 372 for 32. A smooth torus has (48 + 1) * (12 + 1) =
  // 637 vertices and 48 * 12 * 6 = 3456 indices. A sphere of 32 by 16 has 33 * 17 - 2 = 559
  // vertices. Each icosphere level above 1 multiplies the 60 indices by 4; levels of 1 or less
  // give the plain icosahedron.
  const CountCase cases[] = {
      {"box",
       [](Mesh& m) {
         Msh::Box(m, {1, 1, 1});
       },
       24, 36, 8},
      {"cone 32 smooth", [](Mesh& m) { Msh::Cone(m, 32, 0.5f, 0, 1, true); }, 130, 372, 33},
      {"cone 32 flat", [](Mesh& m) { Msh::Cone(m, 32, 0.5f, 0, 1, false); }, 372, 372, 33},
      {"cylinder 32", [](Mesh& m) { Msh::Cone(m, 32, 0.5f, 0.5f, 1, true); }, 130, 372, 64},
      {"cone 3: one triangle per cap", [](Mesh& m) { Msh::Cone(m, 3, 1, 1, 1, true); }, 14, 24, 6},
      {"cone 2: no caps", [](Mesh& m) { Msh::Cone(m, 2, 1, 1, 1, true); }, 10, 12, 4},
      {"cone 0: empty", [](Mesh& m) { Msh::Cone(m, 0, 1, 1, 1, true); }, 0, 0, 0},
      {"uv sphere 32x16", [](Mesh& m) { Msh::UvSphere(m, 32, 16, 0.5f, true); }, 559, 2880, -1},
      {"uv sphere 32x16 flat", [](Mesh& m) { Msh::UvSphere(m, 32, 16, 0.5f, false); }, 2880, 2880, -1},
      {"uv sphere 2 rings: pole fans only", [](Mesh& m) { Msh::UvSphere(m, 32, 2, 0.5f, true); }, 97, 192, 34},
      {"uv sphere 1 ring: empty", [](Mesh& m) { Msh::UvSphere(m, 32, 1, 0.5f, true); }, 0, 0, 0},
      {"icosphere 0", [](Mesh& m) { Msh::IcoSphere(m, 0, 0.5f); }, 12, 60, 12},
      {"icosphere 1", [](Mesh& m) { Msh::IcoSphere(m, 1, 0.5f); }, 12, 60, 12},
      {"icosphere -3", [](Mesh& m) { Msh::IcoSphere(m, -3, 0.5f); }, 12, 60, 12},
      {"icosphere 2", [](Mesh& m) { Msh::IcoSphere(m, 2, 0.5f); }, 42, 240, 42},
      {"icosphere 3", [](Mesh& m) { Msh::IcoSphere(m, 3, 0.5f); }, 162, 960, 162},
      {"torus 48x12", [](Mesh& m) { Msh::Torus(m, 48, 12, 0.5f, 0.125f, true); }, 637, 3456, 576},
      {"torus 48x12 flat", [](Mesh& m) { Msh::Torus(m, 48, 12, 0.5f, 0.125f, false); }, 3456, 3456, 576},
      {"torus 0 segments: empty", [](Mesh& m) { Msh::Torus(m, 0, 12, 0.5f, 0.125f, true); }, 0, 0, 0},
      {"lathe defaults", [](Mesh& m) { Msh::RotModel(m, true, true, 8, kLatheDefaults, Tf()); }, 144, 144, 18},
      {"lathe 0 steps: empty", [](Mesh& m) { Msh::RotModel(m, true, true, 0, kLatheDefaults, Tf()); }, 0, 0, 0},
      {"road of two points",
       [](Mesh& m) {
         // An open road has 24N - 12 corners for N points, so two points give 36: 24 for the four
         // sides and 6 for each cap.
         Msh::Road(m, false, kTwoPoints, {}, {2, 1});
       },
       36, 36, 8},
      {"sector n 4", [](Mesh& m) { Msh::SectorSegment(m, 1, 1, 0, 90, 90, 4, false); }, 60, 60, 12},
      {"segment n 4", [](Mesh& m) { Msh::SectorSegment(m, 1, 1, 0, 90, 90, 4, true); }, 54, 54, 10},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh mesh;
    // This also means that the cases expecting 0 must clear the mesh, not just return early.
    Msh::Box(mesh, {3, 3, 3});  // a previous build must not leak into the next
    c.build(mesh);
    EXPECT_EQ(int(mesh.vertices.size()), c.vertices);
    EXPECT_EQ(int(mesh.triangles.size()), c.indices);
    if (c.distinctPositions >= 0) {
      EXPECT_EQ(meshtest::CountDistinctPositions(mesh), c.distinctPositions);
    }
    // Texture coordinates and normals may be missing, but if present there must be one per vertex.
    EXPECT_TRUE(mesh.uv.empty() || mesh.uv.size() == mesh.vertices.size());
    EXPECT_TRUE(mesh.normals.empty() || mesh.normals.size() == mesh.vertices.size());
    // The assertion stops at the first bad index instead of reporting each one that follows.
    for (int i : mesh.triangles) ASSERT_TRUE(i >= 0 && size_t(i) < mesh.vertices.size()) << i;
  }
}

}  // namespace
