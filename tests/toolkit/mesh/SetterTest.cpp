// The mesh setters: whole replacement, split form, self-assignment, bad indices, transform baking.
#include "MeshChecks.h"
#include "engine/core/Errors.h"
#include "toolkit/mesh/Msh.h"

using namespace engine;
using meshtest::Near;

namespace {

// A unit quad in the xy plane, two triangles sharing vertices 1 and 2.
const Vec3 kQuad[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
// Both triangles wind the same way, so they share one facing, and the four vertices serve six
// corners.
const int kQuadIndices[] = {0, 1, 2, 2, 1, 3};
// Each coordinate equals its vertex's x and y, so a mixed-up corner is easy to spot.
const Vec2 kQuadUv[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

TEST(MeshSetters, ReplaceEverythingAStaleBuildLeft) {
  Mesh mesh;
  Msh::Torus(mesh, 8, 4, 1, 0.25f, true);
  // Filled by hand so that the checks below also cover an array the setter takes no argument for.
  mesh.colors.assign(mesh.vertices.size(), Color{});
  uint64_t before = mesh.version;
  Msh::VsTs(mesh, kQuad, kQuadIndices);
  EXPECT_EQ(mesh.vertices.size(), size_t(4));
  EXPECT_EQ(mesh.triangles.size(), size_t(6));
  EXPECT_TRUE(mesh.uv.empty());
  EXPECT_TRUE(mesh.normals.empty());
  EXPECT_TRUE(mesh.colors.empty());
  EXPECT_GT(mesh.version, before);
}

TEST(MeshSetters, SplitFormHasOneVertexPerCornerAndFlatNormals) {
  Mesh mesh;
  // Each index becomes a vertex of its own: corner 3 copies source vertex 2 and corner 5 copies
  // source vertex 3.
  Msh::VsTsUvRn2(mesh, kQuad, kQuadIndices, kQuadUv);
  ASSERT_EQ(mesh.vertices.size(), size_t(6));
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(mesh.triangles[j], j);
    EXPECT_TRUE(Near(mesh.vertices[j], kQuad[kQuadIndices[j]]));
    EXPECT_TRUE(Near(mesh.uv[j], kQuadUv[kQuadIndices[j]]));
    // Clockwise as seen from -z, so the quad faces -z.
    EXPECT_TRUE(Near(mesh.normals[j], {0, 0, -1}));
  }
  Mesh plain;
  Msh::VsTsRn2(plain, kQuad, kQuadIndices);
  EXPECT_EQ(plain.vertices.size(), size_t(6));
  EXPECT_TRUE(plain.uv.empty());
}

TEST(MeshSetters, AcceptTheMeshsOwnArrays) {
  Mesh mesh;
  Msh::VsTsUv(mesh, kQuad, kQuadIndices, kQuadUv);
  // The arguments view the arrays being replaced, and four vertices grow to six. The setter must
  // finish reading before it overwrites or resizes them.
  Msh::VsTsUvRn2(mesh, mesh.vertices, mesh.triangles, mesh.uv);
  EXPECT_EQ(mesh.vertices.size(), size_t(6));
  EXPECT_TRUE(Near(mesh.vertices[5], kQuad[3]));
  // After the split the indices run 0 to 5, so this view starts in the middle of the mesh's own
  // array and must come out as 3, 4, 5.
  Msh::VsTs(mesh, mesh.vertices, std::span<const int>(mesh.triangles).subspan(3));
  EXPECT_EQ(mesh.triangles, (std::vector<int>{3, 4, 5}));
}

TEST(MeshSetters, SplittingAnIndexOutsideTheVerticesIsAProgrammingError) {
  // The quad has vertices 0 to 3, so 4 is the first index past the end.
  const int bad[] = {0, 1, 4};
  Mesh mesh;
  EXPECT_THROW(Msh::VsTsRn2(mesh, kQuad, bad), ProgrammingError);
  EXPECT_THROW(Msh::VsTsUvRn2(mesh, kQuad, bad, kQuadUv), ProgrammingError);
  // A negative index has to be refused as well, not just one that is too large.
  const int negative[] = {0, -1, 2};
  EXPECT_THROW(Msh::VsTsRn2(mesh, kQuad, negative), ProgrammingError);
}

TEST(MeshUpdTf, TurnsAboutYAndKeepsNormalsUnitLength) {
  Mesh mesh;
  const Vec3 vertices[] = {{1, 0, 0}, {0, 0, 1}, {0, 2, 0}};
  const int indices[] = {0, 1, 2};
  // Lengths 0.125 and 3 are deliberate: unit results show that the normals are normalised, not
  // merely turned.
  const Vec3 normals[] = {{0.125f, 0, 0}, {0, 0, 3}, {0, 1, 0}};
  Msh::VsTsNsUv(mesh, vertices, indices, normals, kQuadUv);
  Msh::UpdTf(mesh, Tf({0, 0, 0}, Vec3{0, 90, 0}));
  EXPECT_TRUE(Near(mesh.vertices[0], {0, 0, -1}));
  EXPECT_TRUE(Near(mesh.vertices[1], {1, 0, 0}));  // +z turns toward +x
  for (auto& n : mesh.normals) EXPECT_NEAR(n.Magnitude(), 1, 1e-6f);
  EXPECT_TRUE(Near(mesh.normals[0], {0, 0, -1}));
  EXPECT_TRUE(Near(mesh.uv[2], kQuadUv[2]));
  EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2}));
}

TEST(MeshUpdTf, ScalesThenTurnsThenMovesAndNeverScalesNormals) {
  Mesh mesh;
  Msh::Box(mesh, {1, 1, 1});
  // The order shows in the numbers. Vertex 0 scales to (-1, -2, 3), turns to (2, -1, 3) and moves
  // to (2, 9, 3); moving before turning would carry the offset of 10 onto the x axis.
  Msh::UpdTf(mesh, Tf({0, 10, 0}, Vec3{0, 0, 90}, {2, 4, 6}));
  // Corner (-0.5, -0.5, +0.5) scaled to (-1, -2, 3), turned 90 about z: x goes to y.
  EXPECT_TRUE(Near(mesh.vertices[0], {2, 9, 3}));
  EXPECT_TRUE(Near(mesh.normals[0], {0, -1, 0}));  // the left face now faces down
  for (auto& n : mesh.normals) EXPECT_NEAR(n.Magnitude(), 1, 1e-6f);
}

}  // namespace
