// Road cells from given codes (positions, headings, level steps, facings) and the
// overlap rules a new cell and its straight run-out are checked against.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/road/RoadChecks.h"
#include "toolkit/road/ARoad.h"
#include "toolkit/road/RoadSteps.h"

using engine::Quat;
using engine::Vec3i;

namespace {

TEST(RoadLayoutTest, CellsFromCodes) {
  using enum RoadDir;
  struct Case {
    const char* name;
    std::vector<RoadDir> dirs;
    std::vector<Vec3i> positions;
    Vec3i lastFacing;
  };
  const Case cases[] = {
      {"left turn", {F, F, L, F}, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {-1, 0, 2}}, {-1, 0, 0}},
      {"straight on after the turn",
       {F, F, L, F, F},
       {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {-1, 0, 2}, {-2, 0, 2}},
       {-1, 0, 0}},
      // Heading +z turns right to +x; heading +x turns right to -z.
      {"two right turns", {F, R, R, F}, {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}, {0, 0, -1}},
      // A level change does not tilt the facing.
      {"forward up", {F, FU, F}, {{0, 0, 0}, {0, 0, 1}, {0, 1, 2}}, {0, 0, 1}},
      {"forward down", {F, FD, F}, {{0, 0, 0}, {0, 0, 1}, {0, -1, 2}}, {0, 0, 1}},
      {"left down", {F, LD, F}, {{0, 0, 0}, {0, 0, 1}, {-1, -1, 1}}, {-1, 0, 0}},
      {"right up", {F, RU, F}, {{0, 0, 0}, {0, 0, 1}, {1, 1, 1}}, {1, 0, 0}},
      // The first cell's own code places the second.
      {"turn at the first cell", {L, F}, {{0, 0, 0}, {-1, 0, 0}}, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<RoadData> datas = A::RoadDirs2Datas(c.dirs);
    EXPECT_EQ(Positions(datas), c.positions);
    EXPECT_EQ(Dirs(datas), c.dirs);
    ASSERT_FALSE(datas.empty());
    EXPECT_EQ(Facing(datas.back()), c.lastFacing);
  }
}

TEST(RoadLayoutTest, EmptyAndSingleCell) {
  EXPECT_TRUE(A::RoadDirs2Datas({}).empty());
  std::vector<RoadData> one = A::RoadDirs2Datas({RoadDir::F});
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].pos, Vec3i(0, 0, 0));
  EXPECT_EQ(one[0].rot, Quat::Identity());
}

TEST(RoadLayoutTest, VirtualStartCellsLeadIntoTheOrigin) {
  const std::vector<RoadData> datas = A::RoadDirs2Datas({RoadDir::F});
  EXPECT_EQ(A::detail::RoadDatasPos(datas, -2), Vec3i(0, 0, -2));
  EXPECT_EQ(A::detail::RoadDatasPos(datas, -1), Vec3i(0, 0, -1));
  EXPECT_EQ(A::detail::RoadDatasPos(datas, 0), Vec3i(0, 0, 0));
}

// The previous cell sits at the origin, entered from (0, 0, -1) with code F, so the
// candidate P0 is (0, 0, 1); its straight run-out follows from the candidate's code.
struct OverlapCase {
  const char* name;
  RoadDir candidate;
  Vec3i placedPos;
  RoadDir placedDir;
  bool overlap;
};

TEST(RoadLayoutTest, OverlapRules) {
  using enum RoadDir;
  const OverlapCase cases[] = {
      {"same cell", L, {0, 0, 1}, F, true},
      {"first run-out cell", F, {0, 0, 2}, F, true},
      {"second run-out cell", F, {0, 0, 3}, L, true},
      {"past the run-out", F, {0, 0, 4}, F, false},
      {"run-out follows a turn", R, {1, 0, 1}, F, true},
      {"up under any cell", FU, {0, 1, 1}, F, true},
      {"up two under a descending cell", FU, {0, 2, 1}, FD, true},
      {"up two under a level cell", FU, {0, 2, 1}, F, false},
      {"up over a level cell", FU, {0, -1, 1}, F, false},
      {"level under a descending cell", F, {0, 1, 1}, FD, true},
      {"level under a level cell", F, {0, 1, 1}, F, false},
      {"level under an ascending cell", F, {0, 1, 1}, FU, false},
      {"level over an ascending cell", F, {0, -1, 1}, RU, true},
      {"level over a descending cell", F, {0, -1, 1}, LD, false},
      {"down over any cell", FD, {0, -1, 1}, F, true},
      {"down two over an ascending cell", FD, {0, -2, 1}, LU, true},
      {"down two over a level cell", FD, {0, -2, 1}, F, false},
      {"beside, one level up", F, {1, 1, 1}, FD, false},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<RoadData> placed{RoadData(c.placedDir, c.placedPos, Quat::Identity())};
    EXPECT_EQ(A::detail::RoadIsOverlap(F, {0, 0, -1}, {0, 0, 0}, {c.candidate, F, F}, placed), c.overlap);
  }
}

TEST(RoadLayoutTest, RunOutCellsAreCheckedAsLevelCells) {
  using enum RoadDir;
  // After FU the run-out P1 is (0, 1, 2), a level cell: a descending cell above it rejects.
  const std::vector<RoadData> descendingAbove{RoadData(FD, {0, 2, 2}, Quat::Identity())};
  EXPECT_TRUE(A::detail::RoadIsOverlap(F, {0, 0, -1}, {0, 0, 0}, {FU, F, F}, descendingAbove));
  const std::vector<RoadData> levelAbove{RoadData(F, {0, 2, 2}, Quat::Identity())};
  EXPECT_FALSE(A::detail::RoadIsOverlap(F, {0, 0, -1}, {0, 0, 0}, {FU, F, F}, levelAbove));
}

}  // namespace
