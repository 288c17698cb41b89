// Layouts of the torus (seams, offsets as normals) and of the lathe (profile closing, wrap-around
// columns, texture rows by arc length or by row number, placement).
#include <cmath>

#include "MeshChecks.h"
#include "toolkit/mesh/Msh.h"

using namespace engine;
using meshtest::Near;

namespace {

TEST(MeshTorus, SeamsRepeatAndNormalsAreTheTubeOffsets) {
  const int M = 48, m = 12;
  Mesh mesh;
  Msh::Torus(mesh, M, m, 0.5f, 0.125f, true);
  for (size_t v = 0; v < mesh.normals.size(); ++v) EXPECT_NEAR(mesh.normals[v].Magnitude(), 0.125f, 1e-6f) << v;
  for (int i = 0; i <= m; ++i) EXPECT_TRUE(Near(mesh.vertices[M * (m + 1) + i], mesh.vertices[i])) << i;
  for (int a = 0; a <= M; ++a) EXPECT_TRUE(Near(mesh.vertices[a * (m + 1) + m], mesh.vertices[a * (m + 1)])) << a;
  // a = 12 (90 degrees round the ring): i = 3 is the top of the tube, i = 6 its inner side.
  struct TubeCase {
    int i;
    Vec3 position, normal;
  };
  const TubeCase tube[] = {{3, {0, 0.125f, 0.5f}, {0, 0.125f, 0}}, {6, {0, 0, 0.375f}, {0, 0, -0.125f}}};
  for (auto& c : tube) {
    const int v = 12 * (m + 1) + c.i;
    EXPECT_TRUE(Near(mesh.vertices[v], c.position)) << c.i;
    EXPECT_TRUE(Near(mesh.normals[v], c.normal)) << c.i;
    EXPECT_TRUE(Near(mesh.uv[v], {12.0f / M, float(c.i) / m})) << c.i;
  }
  const int firstQuad[6] = {0, 1, m + 1, m + 1, 1, m + 2};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(mesh.triangles[k], firstQuad[k]);
}

const Vec2 kDefaultProfile[] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}};

// The v range (lower edge, upper edge) of each row of the lathe: every quad of row d spans it.
void ExpectRowRanges(const Mesh& mesh, int n, const std::vector<Vec2>& rows) {
  ASSERT_EQ(mesh.uv.size(), 6 * n * rows.size());
  for (size_t j = 0; j < mesh.uv.size(); ++j) {
    const Vec2 row = rows[j / 6 / n];
    EXPECT_NEAR(mesh.uv[j].y, Msh::UvVArr[j % 6] ? row.y : row.x, 1e-6f) << j;
  }
}

TEST(MeshLathe, TextureRowsFollowArcLengthOrRowNumber) {
  Mesh byLength, byRow;
  Msh::RotModel(byLength, true, true, 8, kDefaultProfile, Tf());
  Msh::RotModel(byRow, true, false, 8, kDefaultProfile, Tf());
  ExpectRowRanges(byLength, 8, {{0, 0.25f}, {0.25f, 0.75f}, {0.75f, 1}});
  ExpectRowRanges(byRow, 8, {{0, 1.0f / 3}, {1.0f / 3, 2.0f / 3}, {2.0f / 3, 1}});
}

TEST(MeshLathe, ColumnsWrapButTextureReachesOne) {
  const int n = 8;
  Mesh mesh;
  Msh::RotModel(mesh, false, true, n, kDefaultProfile, Tf());
  ASSERT_EQ(int(mesh.vertices.size()), 6 * n);
  // The last column's quad reuses column 0's positions with u = 1.
  const int last = 6 * (n - 1);
  EXPECT_TRUE(Near(mesh.vertices[last + 2], mesh.vertices[0]));
  EXPECT_TRUE(Near(mesh.uv[last + 2], {1, 0}));
  EXPECT_TRUE(Near(mesh.uv[0], {0, 0}));
  // Without isFill the profile is used as given: a tube of radius 0.5.
  for (auto& p : mesh.vertices) EXPECT_NEAR(std::hypot(p.x, p.z), 0.5f, 1e-6f);
  for (size_t j = 0; j < mesh.vertices.size(); j += 3) {
    EXPECT_TRUE(Near(mesh.normals[j], mesh.normals[j + 1], 1e-4f));  // flat-shaded
    EXPECT_TRUE(Near(mesh.normals[j], mesh.normals[j + 2], 1e-4f));
  }
}

TEST(MeshLathe, PlacesVerticesByScaleThenRotationThenTranslation) {
  const Vec2 profile[] = {{1, 0}, {1, 1}};
  Mesh mesh;
  Msh::RotModel(mesh, false, false, 4, profile, Tf({10, 0, 0}, Vec3{0, 90, 0}, {2, 3, 1}));
  // Profile point (1, 1) at step 0 is (1, 1, 0); scaled (2, 3, 0); turned 90 about y (0, 3, -2); moved.
  EXPECT_TRUE(Near(mesh.vertices[1], {10, 3, -2}));
}

TEST(MeshLathe, CoincidentProfileGivesFiniteTextureRows) {
  const Vec2 profile[] = {{0, 0}};
  Mesh mesh;
  Msh::RotModel(mesh, true, true, 4, profile, Tf());
  ASSERT_EQ(mesh.uv.size(), size_t(48));
  for (auto& uv : mesh.uv) EXPECT_TRUE(std::isfinite(uv.y));
}

}  // namespace
