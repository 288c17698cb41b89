// Layouts of the UV sphere (rings from the south pole, seam column, per-column poles) and of the
// icosphere (base order, midpoint numbering, radius).
#include <cmath>

#include "MeshChecks.h"
#include "toolkit/mesh/Msh.h"

using namespace engine;
using meshtest::Near;

namespace {

TEST(MeshUvSphere, RingsRunFromSouthToNorthWithSeamAndPoleCopies) {
  const int S = 8, R = 4, a = S + 1, B = a * (R - 1);
  const float radius = 2;
  Mesh mesh;
  Msh::UvSphere(mesh, S, R, radius, true);
  ASSERT_EQ(int(mesh.vertices.size()), B + 2 * S);
  EXPECT_LT(mesh.vertices[0].y, 0);            // ring 1 is next to the south pole
  EXPECT_GT(mesh.vertices[a * (R - 2)].y, 0);  // ring R-1 next to the north pole
  for (int k = 0; k < R - 1; ++k) {
    EXPECT_LT(mesh.vertices[a * k].x, 0) << k;                                      // column 0 on the -x side
    EXPECT_TRUE(Near(mesh.vertices[a * k + S], mesh.vertices[a * k], 1e-5f)) << k;  // seam column
    EXPECT_TRUE(Near(mesh.uv[a * k + S], {1, float(k + 1) / R})) << k;
  }
  for (int i = 0; i < S; ++i) {
    EXPECT_TRUE(Near(mesh.vertices[B + 2 * i], {0, -radius, 0}));
    EXPECT_TRUE(Near(mesh.vertices[B + 2 * i + 1], {0, radius, 0}));
    EXPECT_TRUE(Near(mesh.uv[B + 2 * i], {(i + 0.5f) / S, 0}));
    EXPECT_TRUE(Near(mesh.uv[B + 2 * i + 1], {(i + 0.5f) / S, 1}));
  }
  for (size_t v = 0; v < mesh.vertices.size(); ++v) {
    EXPECT_NEAR(mesh.vertices[v].Magnitude(), radius, 1e-5f) << v;
    EXPECT_TRUE(Near(mesh.normals[v], mesh.vertices[v] / radius, 1e-5f)) << v;
  }
  // Bands first, then each column's south and north fan triangles.
  const int firstQuad[6] = {0, a, 1, 1, a, a + 1};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(mesh.triangles[k], firstQuad[k]);
  const size_t fans = size_t(6 * S * (R - 2));
  const int firstFans[6] = {B, 0, 1, B + 1, a * (R - 2) + 1, a * (R - 2)};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(mesh.triangles[fans + k], firstFans[k]);
}

TEST(MeshUvSphere, TwoRingsLeaveOneRingOnTheEquator) {
  Mesh mesh;
  Msh::UvSphere(mesh, 6, 2, 1, true);
  for (int j = 0; j <= 6; ++j) EXPECT_NEAR(mesh.vertices[j].y, 0, 1e-6f) << j;
}

TEST(MeshIcoSphere, KeepsBaseOrderAndNumbersMidpointsAsMet) {
  const float g = 1.618034f, radius = 3;
  Mesh mesh;
  Msh::IcoSphere(mesh, 2, radius);
  EXPECT_TRUE(Near(mesh.vertices[0], Vec3(-1, g, 0).Normalized() * radius));
  EXPECT_TRUE(Near(mesh.vertices[11], Vec3(-g, 0, 1).Normalized() * radius));
  // Face (0, 11, 5) comes first: mid(0, 11) is 12, mid(11, 5) 13, mid(5, 0) 14.
  EXPECT_TRUE(Near(mesh.vertices[12], ((mesh.vertices[0] + mesh.vertices[11]) / 2).Normalized() * radius));
  EXPECT_TRUE(Near(mesh.vertices[14], ((mesh.vertices[5] + mesh.vertices[0]) / 2).Normalized() * radius));
  const int firstFaces[12] = {0, 12, 14, 11, 13, 12, 5, 14, 13, 12, 13, 14};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(mesh.triangles[k], firstFaces[k]) << k;
  // Face (0, 5, 1) reuses the shared edge's midpoint 14.
  EXPECT_EQ(mesh.triangles[12], 0);
  EXPECT_EQ(mesh.triangles[13], 14);
  EXPECT_TRUE(mesh.uv.empty());
  for (size_t v = 0; v < mesh.vertices.size(); ++v) {
    EXPECT_NEAR(mesh.vertices[v].Magnitude(), radius, 1e-5f) << v;
    EXPECT_TRUE(Near(mesh.normals[v], mesh.vertices[v] / radius)) << v;
  }
}

TEST(MeshIcoSphere, CapsTheSubdivisionLevel) {
  Mesh capped;
  Msh::IcoSphere(capped, Msh::kMaxIcoSubdivisions + 5, 1);
  EXPECT_EQ(capped.triangles.size(), size_t(60) << (2 * (Msh::kMaxIcoSubdivisions - 1)));
}

}  // namespace
