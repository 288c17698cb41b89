// Exact layouts of the box (faces, normals, texture cross) and of the cone and cylinder.
#include <cmath>

#include "MeshChecks.h"
#include "toolkit/mesh/Msh.h"

using namespace engine;
using meshtest::Near;

namespace {

// Builds boxes, cones and cylinders and compares the mesh arrays slot by slot with layouts worked
// out here, so a builder that reorders its vertices fails even if the shape looks the same. A box
// stores four vertices and six indices per face, in the order of the case table. A cone stores
// four vertices per step (side bottom, side top, bottom cap, top cap), then two seam copies, with
// side indices ahead of cap indices. The remaining tests use that layout to check the apex, smooth
// normals and the flat form.
TEST(MeshBox, FacesCarryTheirNormalAndTheirCellOfTheTextureCross) {
  struct FaceCase {
    const char* name;
    Vec3 normal;
    Vec2 cellMin;
  };
  const float third = 1.0f / 3.0f;
  const FaceCase faces[] = {{"left", {-1, 0, 0}, {0, third}},     {"right", {1, 0, 0}, {0.5f, third}},
                            {"down", {0, -1, 0}, {0.25f, 0}},     {"up", {0, 1, 0}, {0.25f, 2 * third}},
                            {"back", {0, 0, -1}, {0.25f, third}}, {"forward", {0, 0, 1}, {0.75f, third}}};
  Mesh mesh;
  Msh::Box(mesh, {1, 2, 4});
  Vec3 mn, mx;
  mesh.Bounds(mn, mx);
  EXPECT_TRUE(Near(mn, {-0.5f, -1, -2}));
  EXPECT_TRUE(Near(mx, {0.5f, 1, 2}));
  for (int f = 0; f < 6; ++f) {
    SCOPED_TRACE(faces[f].name);
    for (int k = 0; k < 4; ++k) {
      int v = 4 * f + k;
      EXPECT_EQ(mesh.normals[v].x, faces[f].normal.x);  // exactly the axis, not approximately
      EXPECT_EQ(mesh.normals[v].y, faces[f].normal.y);
      EXPECT_EQ(mesh.normals[v].z, faces[f].normal.z);
      // The vertex sits on this face's side of the box.
      Vec3 n = faces[f].normal;
      // The box is centred, so its greatest corner gives the half extent on both sides. For the
      // left face, -0.5 times -1 on the left equals 0.5 times -1 times -1 on the right.
      EXPECT_FLOAT_EQ(Dot(mesh.vertices[v], n), Dot(Scale(mx, n), n));
      Vec2 uv = mesh.uv[v];
      // A cell is a quarter wide and a third high. Quarters are exact in binary and thirds are
      // not, so only the v check below has slack.
      EXPECT_TRUE(uv.x >= faces[f].cellMin.x && uv.x <= faces[f].cellMin.x + 0.25f) << uv.x;
      EXPECT_TRUE(uv.y >= faces[f].cellMin.y - 1e-7f && uv.y <= faces[f].cellMin.y + third + 1e-7f) << uv.y;
    }
    const int b = 4 * f;
    // The two triangles share the diagonal from corner 1 to corner 3. For face 2 the indices are
    // 8, 9, 11, 11, 9, 10.
    const int expected[6] = {b, b + 1, b + 3, b + 3, b + 1, b + 2};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(mesh.triangles[6 * f + k], expected[k]);
  }
  // The left face's corners, in order, with their texture coordinates.
  EXPECT_TRUE(Near(mesh.vertices[0], {-0.5f, -1, 2}));
  EXPECT_TRUE(Near(mesh.vertices[2], {-0.5f, 1, -2}));
  EXPECT_EQ(mesh.uv[1].y, 2.0f / 3.0f);
  EXPECT_TRUE(Near(mesh.uv[2], {0.25f, 2.0f / 3.0f}));
}

TEST(MeshCone, RingsSeamAndCapCoordinates) {
  const int n = 8;
  Mesh mesh;
  Msh::Cone(mesh, n, 1, 0.5f, 2, true);
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    // With n = 8, step 1 is at 45 degrees, so vertex 4 is near (0.707, -1, 0.707) and vertex 5 has
    // half that radius at y = 1.
    float theta = 360.0f / n * i * kDeg2Rad, c = std::cos(theta), s = std::sin(theta);
    EXPECT_TRUE(Near(mesh.vertices[4 * i], {c, -1, s}));
    EXPECT_TRUE(Near(mesh.vertices[4 * i + 1], {0.5f * c, 1, 0.5f * s}));
    EXPECT_TRUE(Near(mesh.vertices[4 * i + 2], mesh.vertices[4 * i]));
    EXPECT_TRUE(Near(mesh.vertices[4 * i + 3], mesh.vertices[4 * i + 1]));
    // The side uses the lower half of the texture. The caps are discs of radius 0.25 in the upper
    // half, the bottom one centred at (0.75, 0.75) with v flipped and the top one at (0.25, 0.75).
    EXPECT_TRUE(Near(mesh.uv[4 * i], {float(i) / n, 0}));
    EXPECT_TRUE(Near(mesh.uv[4 * i + 1], {float(i) / n, 0.5f}));
    EXPECT_TRUE(Near(mesh.uv[4 * i + 2], {0.75f + 0.25f * c, 0.75f - 0.25f * s}));
    EXPECT_TRUE(Near(mesh.uv[4 * i + 3], {0.25f + 0.25f * c, 0.75f + 0.25f * s}));
  }
  // The seam copies repeat the first positions but carry u = 1. Without them the last quad would
  // run from u = 7/8 back to 0.
  EXPECT_TRUE(Near(mesh.vertices[4 * n], mesh.vertices[0]));
  EXPECT_TRUE(Near(mesh.vertices[4 * n + 1], mesh.vertices[1]));
  EXPECT_TRUE(Near(mesh.uv[4 * n], {1, 0}));
  EXPECT_TRUE(Near(mesh.uv[4 * n + 1], {1, 0.5f}));
  // The last side quad closes through the seam copies; the caps fan around vertices 2 and 3.
  const int lastQuad[6] = {4 * n - 4, 4 * n - 3, 4 * n, 4 * n, 4 * n - 3, 4 * n + 1};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(mesh.triangles[6 * (n - 1) + k], lastQuad[k]);
  // Cap indices start at 6 * n = 48 and alternate bottom and top. The top triangle takes its steps
  // as 0, 2, 1 instead of 0, 1, 2, so the two caps face opposite ways.
  const int firstCaps[6] = {2, 6, 10, 3, 11, 7};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(mesh.triangles[6 * n + k], firstCaps[k]);
}

TEST(MeshCone, PointedConeMeetsAtTheApex) {
  Mesh mesh;
  Msh::Cone(mesh, 32, 0.5f, 0, 1, true);
  // The loop includes i = 32, so the seam copy has to reach the apex too.
  for (int i = 0; i <= 32; ++i) EXPECT_TRUE(Near(mesh.vertices[4 * i + 1], {0, 0.5f, 0})) << i;
}

TEST(MeshCone, SmoothCylinderHasRoundSideAndFlatCaps) {
  const int n = 16;
  Mesh mesh;
  Msh::Cone(mesh, n, 0.5f, 0.5f, 1, true);
  // A side vertex blends the two quads beside it (vertex 0 and its seam copy touch one each):
  // horizontal, and within half a step of its own radial direction.
  const float halfStep = 180.0f / n;
  // Step 0 is left out because its vertex has one quad beside it, which puts its normal a full
  // half step (11.25 degrees) off and outside the strict bound. An inner vertex is in two
  // triangles of the quad before it and one of the quad after it, so its normal need not be
  // exactly radial.
  for (int i = 1; i < n; ++i) {
    float theta = 360.0f / n * i * kDeg2Rad;
    Vec3 side = mesh.normals[4 * i];
    EXPECT_NEAR(side.y, 0, 1e-6f) << i;
    EXPECT_LT(Angle(side, {std::cos(theta), 0, std::sin(theta)}), halfStep) << i;
    EXPECT_TRUE(Near(mesh.normals[4 * i + 2], {0, -1, 0}, 1e-4f)) << i;
    EXPECT_TRUE(Near(mesh.normals[4 * i + 3], {0, 1, 0}, 1e-4f)) << i;
  }
}

TEST(MeshCone, FlatConeIsSplitPerCorner) {
  Mesh smooth, flat;
  Msh::Cone(smooth, 12, 0.5f, 0.2f, 1, true);
  Msh::Cone(flat, 12, 0.5f, 0.2f, 1, false);
  // The flat form has one vertex per index of the smooth form: 12 steps give 72 side and 60 cap
  // indices, so 132 vertices. The assertion also guards the indexing below.
  ASSERT_EQ(flat.vertices.size(), smooth.triangles.size());
  for (size_t j = 0; j < flat.vertices.size(); ++j) {
    EXPECT_EQ(flat.triangles[j], int(j));
    EXPECT_TRUE(Near(flat.vertices[j], smooth.vertices[smooth.triangles[j]]));
    EXPECT_TRUE(Near(flat.uv[j], smooth.uv[smooth.triangles[j]]));
  }
  // Moves one triangle at a time, since the three corners of a flat triangle share a normal.
  for (size_t j = 0; j < flat.vertices.size(); j += 3) {
    EXPECT_TRUE(Near(flat.normals[j], flat.normals[j + 1], 1e-4f));
    EXPECT_TRUE(Near(flat.normals[j], flat.normals[j + 2], 1e-4f));
  }
}

}  // namespace
