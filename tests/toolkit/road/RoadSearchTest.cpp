// Random roads: their length, straight ends, unit steps and self-avoidance, the same
// road for the same seed, and the search failing cleanly when boxed in or over budget.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Random.h"
#include "tests/support/LogCapture.h"
#include "tests/toolkit/road/RoadChecks.h"
#include "toolkit/road/ARoad.h"
#include "toolkit/road/RoadSteps.h"

using engine::Quat;
using engine::Vec3i;

namespace {

// Checks every invariant of a road whose search succeeded.
void ExpectSoundRoad(const std::vector<RoadData>& road, int n, int staF, int endF) {
  ASSERT_EQ(int(road.size()), n);
  for (int i = 0; i < staF; ++i) EXPECT_EQ(road[i].pos, Vec3i(0, 0, i)) << "start cell " << i;
  for (int i = 0; i < staF; ++i) EXPECT_EQ(road[i].dir, RoadDir::F) << "start cell " << i;
  for (int i = n - endF; i < n; ++i) EXPECT_EQ(road[i].dir, RoadDir::F) << "end cell " << i;
  // Laying the same codes out again gives the same cells: each cell follows its predecessor's code.
  EXPECT_EQ(Positions(A::RoadDirs2Datas(Dirs(road))), Positions(road));
  std::set<std::tuple<int, int, int>> seen;
  for (int i = 0; i < n; ++i) {
    EXPECT_TRUE(seen.insert({road[i].pos.x, road[i].pos.y, road[i].pos.z}).second) << "cell " << i << " repeats";
    if (i == 0) continue;
    Vec3i step = road[i].pos - road[i - 1].pos;
    EXPECT_EQ(std::abs(step.x) + std::abs(step.z), 1) << "cell " << i;
    EXPECT_LE(std::abs(step.y), 1) << "cell " << i;
    EXPECT_EQ(Facing(road[i]), Vec3i(step.x, 0, step.z)) << "cell " << i;
  }
}

TEST(RoadSearchTest, SuccessfulRoadsHoldEveryInvariant) {
  struct Case {
    int n, staF, endF;
    uint64_t seed;
  };
  const Case cases[] = {{30, 3, 2, 1}, {60, 0, 1, 2}, {40, 5, 0, 3}, {120, 2, 2, 4}, {8, 1, 1, 5}, {3, 0, 0, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE("n " + std::to_string(c.n) + ", staF " + std::to_string(c.staF) + ", endF " + std::to_string(c.endF));
    engine::SeedAll(c.seed);
    ExpectSoundRoad(A::RoadCreateDatas(c.n, c.staF, c.endF), c.n, c.staF, c.endF);
  }
}

TEST(RoadSearchTest, RandomPartStartsStraight) {
  // The first random cell carries F and the second is placed by it; turns come later.
  for (int staF : {0, 2}) {
    SCOPED_TRACE("staF " + std::to_string(staF));
    engine::SeedAll(7);
    std::vector<RoadData> road = A::RoadCreateDatas(20, staF, 0);
    ASSERT_EQ(road.size(), 20u);
    EXPECT_EQ(road[staF].pos, Vec3i(0, 0, staF));
    EXPECT_EQ(road[staF].dir, RoadDir::F);
    EXPECT_EQ(road[staF + 1].pos, Vec3i(0, 0, staF + 1));
  }
}

TEST(RoadSearchTest, SameSeedSameRoad) {
  engine::SeedAll(42);
  std::vector<RoadData> first = A::RoadCreateDatas(80, 2, 2);
  engine::SeedAll(42);
  std::vector<RoadData> again = A::RoadCreateDatas(80, 2, 2);
  engine::SeedAll(43);
  std::vector<RoadData> other = A::RoadCreateDatas(80, 2, 2);
  EXPECT_EQ(Positions(first), Positions(again));
  EXPECT_EQ(Dirs(first), Dirs(again));
  EXPECT_NE(Dirs(first), Dirs(other));
}

TEST(RoadSearchTest, NoRoomForARandomPartGivesStraightEnds) {
  struct Case {
    int n, staF, endF;
    size_t cells;
  };
  // The random part is empty; a length below staF + endF still gets both straights.
  const Case cases[] = {{4, 2, 2, 4}, {3, 2, 2, 4}, {0, 0, 3, 3}, {2, 2, 0, 2}, {0, 0, 0, 0}, {5, -1, -2, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("n " + std::to_string(c.n) + ", staF " + std::to_string(c.staF) + ", endF " + std::to_string(c.endF));
    LogCapture log;
    std::vector<RoadData> road = A::RoadCreateDatas(c.n, c.staF, c.endF);
    ASSERT_EQ(road.size(), c.cells);
    EXPECT_EQ(log.Count(engine::LogKind::Warning), 0);
    if (c.staF < 0) continue;  // negative straights count as none: the whole road is random
    for (size_t i = 0; i < road.size(); ++i) EXPECT_EQ(road[i].pos, Vec3i(0, 0, int(i))) << "cell " << i;
  }
}

// Cells of code F filling the box lo...hi except the positions in `open`.
std::vector<RoadData> Walls(Vec3i lo, Vec3i hi, const std::set<std::tuple<int, int, int>>& open) {
  std::vector<RoadData> walls;
  for (int x = lo.x; x <= hi.x; ++x)
    for (int y = lo.y; y <= hi.y; ++y)
      for (int z = lo.z; z <= hi.z; ++z)
        if (!open.count({x, y, z})) walls.emplace_back(RoadDir::F, Vec3i(x, y, z), Quat::Identity());
  return walls;
}

TEST(RoadSearchTest, BoxedInSearchRemovesEveryCell) {
  // A one-cell corridor (0, 0, 0...5) holds four cells with their run-out, not ten.
  std::set<std::tuple<int, int, int>> corridor;
  for (int z = 0; z <= 5; ++z) corridor.insert({0, 0, z});
  const std::vector<RoadData> walls = Walls({-1, -1, 0}, {1, 1, 6}, corridor);
  std::vector<RoadData> datas = walls;
  bool isDone = false;
  int stepsLeft = A::kRoadSearchSteps;
  A::detail::RoadCreateData(RoadDir::F, RoadDir::F, {0, 0, -2}, {0, 0, -1}, 0, 10, datas, isDone, stepsLeft);
  EXPECT_FALSE(isDone);
  EXPECT_EQ(Positions(datas), Positions(walls));
  EXPECT_GT(stepsLeft, 0);  // gave up because every branch failed, not for the budget

  // Four cells fit, so a search for four succeeds and keeps them.
  isDone = false;
  A::detail::RoadCreateData(RoadDir::F, RoadDir::F, {0, 0, -2}, {0, 0, -1}, 0, 4, datas, isDone, stepsLeft);
  EXPECT_TRUE(isDone);
  ASSERT_EQ(datas.size(), walls.size() + 4);
  EXPECT_EQ(datas.back().pos, Vec3i(0, 0, 3));
}

TEST(RoadSearchTest, TightSpotStopsAtTheStepBudget) {
  // A closed 5 x 3 x 6 room has far more dead ends than the budget allows to search
  // for 40 cells: the search spends it all (about 0.3 s), then unwinds completely.
  std::set<std::tuple<int, int, int>> room;
  for (int x = -2; x <= 2; ++x)
    for (int y = -1; y <= 1; ++y)
      for (int z = 0; z <= 5; ++z) room.insert({x, y, z});
  const std::vector<RoadData> walls = Walls({-3, -2, -1}, {3, 2, 6}, room);
  std::vector<RoadData> datas = walls;
  engine::SeedAll(9);
  bool isDone = false;
  int stepsLeft = A::kRoadSearchSteps;
  A::detail::RoadCreateData(RoadDir::F, RoadDir::F, {0, 0, -2}, {0, 0, -1}, 0, 40, datas, isDone, stepsLeft);
  EXPECT_FALSE(isDone);
  EXPECT_EQ(stepsLeft, 0);
  EXPECT_EQ(Positions(datas), Positions(walls));
}

TEST(RoadSearchTest, SpentBudgetLeavesTheStraightsAndWarns) {
  LogCapture log;
  engine::SeedAll(3);
  std::vector<RoadData> road = A::RoadCreateDatas(60, 2, 3, 20);
  ASSERT_EQ(road.size(), 5u);
  for (size_t i = 0; i < road.size(); ++i) EXPECT_EQ(road[i].pos, Vec3i(0, 0, int(i))) << "cell " << i;
  EXPECT_EQ(log.Count(engine::LogKind::Warning), 1);
  EXPECT_EQ(log.CountContaining("within 20 steps"), 1);
}

}  // namespace
