// Layouts of the road ribbon (sections, side order, caps, loops, texture quarters) and of the
// sector and segment slabs.
#include <cmath>

#include "MeshChecks.h"
#include "toolkit/mesh/Msh.h"

using namespace engine;
using meshtest::Near;

namespace {

TEST(MeshRoad, OpenPathEndsInSectionsPerpendicularToTheSegment) {
  const Vec3 points[] = {{0, 0, 0}, {0, 0, 10}};
  Mesh mesh;
  Msh::Road(mesh, false, points, {5, 5, 5}, {2, 1});
  // Start cap (0, 1, 3, 3, 1, 2) follows the 24 side corners: the corners of point 0 in order.
  const Vec3 start[4] = {{-1, -0.5f, 0}, {-1, 0.5f, 0}, {1, 0.5f, 0}, {1, -0.5f, 0}};
  const int cap[6] = {0, 1, 3, 3, 1, 2};
  for (int k = 0; k < 6; ++k) EXPECT_TRUE(Near(mesh.vertices[24 + k], start[cap[k]])) << k;
  // End cap (V-1, V-2, V-4, ...): corners 3, 2, 0 of point 1.
  EXPECT_TRUE(Near(mesh.vertices[30], {1, -0.5f, 10}));
  EXPECT_TRUE(Near(mesh.vertices[31], {1, 0.5f, 10}));
  EXPECT_TRUE(Near(mesh.vertices[32], {-1, -0.5f, 10}));
  // Side 1 is the top: its first triangle runs along y = +0.5.
  for (int k = 6; k < 9; ++k) EXPECT_NEAR(mesh.vertices[k].y, 0.5f, 1e-6f) << k;
}

TEST(MeshRoad, TextureGivesEachSideAQuarterAndRunsAlongThePath) {
  const Vec3 points[] = {{0, 0, 0}, {0, 0, 5}, {0, 0, 10}};
  Mesh mesh;
  Msh::Road(mesh, false, points, {}, {1, 1});
  ASSERT_EQ(mesh.uv.size(), size_t(24 * 3 - 12));
  struct UvCase {
    size_t index;
    Vec2 uv;
  };
  // v steps by 1 / (N - 1) per segment; the end cap (index 48 on) sits at the last step.
  const UvCase cases[] = {{0, {0, 0}},     {1, {0, 0.5f}}, {2, {0.25f, 0}}, {5, {0.25f, 0.5f}}, {6 * 3 + 5, {1, 0.5f}},
                          {24, {0, 0.5f}}, {47, {1, 1}},   {48, {0, 1}}};
  for (auto& c : cases) EXPECT_TRUE(Near(mesh.uv[c.index], c.uv)) << c.index;
}

TEST(MeshRoad, LoopJoinsWithOneSectionLeaningBetweenFirstAndLastDirection) {
  const Vec3 square[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
  const int N = 5, V = 4 * N;
  Mesh mesh;
  Msh::Road(mesh, true, square, {}, {2, 2});
  ASSERT_EQ(int(mesh.triangles.size()), 24 * N - 12);
  ASSERT_EQ(meshtest::CountDistinctPositions(mesh), V - 4);  // the closing point repeats the first
  // Start-cap corner 0 of the first section: at 45 degrees, between +x out and -z in.
  const float d = std::sqrt(0.5f);
  EXPECT_TRUE(Near(mesh.vertices[24 * (N - 1)], {d, -1, d}, 1e-5f));
  // End cap's third corner is corner 0 of the closing section: the same place.
  EXPECT_TRUE(Near(mesh.vertices[24 * (N - 1) + 8], {d, -1, d}, 1e-5f));
}

TEST(MeshRoad, FewerThanTwoPointsLeaveTheMeshAlone) {
  const Vec3 one[] = {{1, 2, 3}};
  Mesh mesh;
  Msh::Box(mesh, {1, 1, 1});
  uint64_t version = mesh.version;
  Msh::Road(mesh, false, one, {}, {1, 1});
  Msh::Road(mesh, true, {}, {}, {1, 1});
  EXPECT_EQ(mesh.vertices.size(), size_t(24));
  EXPECT_EQ(mesh.version, version);
}

TEST(MeshSectorSegment, SectorClosesThroughTheCentreSegmentAlongTheChord) {
  const float d = 2 * std::sqrt(0.5f);
  const Vec3 arcStart{d, 2.5f, d}, arcEnd{-d, 2.5f, d}, centre{0, 2.5f, 0};
  // The last wall closes back to the arc's start: from the centre (sector) or along the chord (segment).
  struct SlabCase {
    bool isSegment;
    int distinct;
    Vec3 lastWallFrom;
  };
  const SlabCase cases[] = {{false, 12, centre}, {true, 10, arcEnd}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.isSegment ? "segment" : "sector");
    Mesh mesh;
    Msh::SectorSegment(mesh, 2, 1, 3, 90, 90, 4, c.isSegment);
    EXPECT_EQ(meshtest::CountDistinctPositions(mesh), c.distinct);
    // The arc starts at staAng - ang/2 = 45 degrees, on the slab's bottom face.
    EXPECT_TRUE(Near(mesh.vertices[0], arcStart, 1e-5f));
    EXPECT_TRUE(Near(mesh.vertices[1], arcStart + Vec3(0, 1, 0), 1e-5f));
    const int walls = c.isSegment ? 5 : 6;
    const size_t lastWall = size_t(6 * (walls - 1));
    EXPECT_TRUE(Near(mesh.vertices[lastWall], c.lastWallFrom, 1e-5f));
    EXPECT_TRUE(Near(mesh.vertices[lastWall + 2], arcStart, 1e-5f));
    EXPECT_TRUE(Near(mesh.vertices[lastWall + 5], arcStart + Vec3(0, 1, 0), 1e-5f));
    // Caps follow the walls; a sector's first bottom triangle fans from the centre.
    const size_t firstCap = size_t(6 * walls);
    EXPECT_TRUE(Near(mesh.vertices[firstCap], c.isSegment ? arcStart : centre, 1e-5f));
    for (auto& v : mesh.vertices) EXPECT_TRUE(std::fabs(v.y - 2.5f) < 1e-6f || std::fabs(v.y - 3.5f) < 1e-6f);
  }
}

}  // namespace
