// The layout the segment sequencer gives a level's road: empty tiles, then segment 3,
// the two random segments, segment 6 and the finish line 32 tiles on.
#include <gmock/gmock.h>

#include "game/run/Player.h"
#include "tests/game/road/RoadFixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

TEST_F(RoadTest, ThreeEmptyTilesThenSegmentThree) {
  TileGenerator& road = ExtraRoad(10, 3);
  EXPECT_THAT(Views(road), ElementsAre(Plain(0), Plain(0), Plain(0, "Buy LOW"), Stalls(0, 1), Stalls(1, 0),
                                       Stalls(0, 1), Plain(1, "Sell HIGH"), BuyerTile(), BuyerTile(), BuyerTile()));

  // The first tile recycled becomes segment 3's closing landmark at the far end.
  TilePrefab* first = road.spawnedTiles.front().Get();
  road.mainCamera->transform().SetPosition({300, 5, 15});
  game.Step();
  ASSERT_EQ(road.spawnedTiles.back().Get(), first);
  EXPECT_EQ(View(*first), Plain(1, "Buy LOW"));
  EXPECT_NEAR(first->startPoint->transform().position().z, 100, 1e-3);
  EXPECT_EQ(first->transform().Find("Tile")->localRotation(), engine::Quat(0, 1, 0, 0));
}

// The stall counts of the three stall tiles of a type 4 or 5 segment, as laid.
bool IsRandomSegment(const std::vector<TileView>& v, size_t at) {
  bool type4 = v[at].stalls[0] + v[at].stalls[1] == 1 && v[at + 1] == Stalls(1, 1) &&
               v[at + 2].stalls[0] + v[at + 2].stalls[1] == 1;
  bool type5 = v[at] == Stalls(1, 1) && v[at + 1] == Stalls(1, 1) && v[at + 2].stalls[0] + v[at + 2].stalls[1] == 1;
  return type4 || type5;
}

TEST_F(RoadTest, TheFinishLineStandsThirtyTwoTilesAfterTheFirstSequencedTile) {
  TileGenerator& road = ExtraRoad(40, 0);
  std::vector<TileView> v = Views(road);
  ASSERT_EQ(v.size(), 40u);
  EXPECT_EQ(v[0], Stalls(0, 1)) << "no Buy LOW before the first stall tile without empty tiles";
  EXPECT_THAT(std::vector<TileView>(v.begin(), v.begin() + 8),
              ElementsAre(Stalls(0, 1), Stalls(1, 0), Stalls(0, 1), Plain(1, "Sell HIGH"), BuyerTile(), BuyerTile(),
                          BuyerTile(), Plain(1, "Buy LOW")));
  for (size_t segment : {8u, 16u}) {
    EXPECT_TRUE(IsRandomSegment(v, segment)) << "segment at " << segment;
    EXPECT_EQ(v[segment + 3], Plain(1, "Sell HIGH"));
    EXPECT_EQ(v[segment + 7], Plain(1, "Buy LOW"));
  }
  EXPECT_THAT(std::vector<TileView>(v.begin() + 24, v.begin() + 32),
              ElementsAre(Stalls(1, 1), Stalls(1, 1), Stalls(1, 1), Plain(1, "Sell HIGH"), BuyerTile(), BuyerTile(),
                          BuyerTile(), Plain(1)));
  for (size_t i = 0; i < 32; ++i) EXPECT_FALSE(v[i].finishAtStart || v[i].finishAtEnd) << "tile " << i;

  // One finish line: the tiles after it are plain road.
  TileView finish = Plain(0);
  finish.finishAtStart = true;
  EXPECT_THAT(std::vector<TileView>(v.begin() + 32, v.end()),
              ElementsAre(finish, Plain(0), Plain(0), Plain(0), Plain(0), Plain(0), Plain(0), Plain(0)));
  EXPECT_TRUE(road.queue.empty());
  EXPECT_EQ(road.counter, 7);
}

TEST_F(RoadTest, TilesAfterTheLevelsSegmentsAreLaidPlain) {
  TileGenerator& road = ExtraRoad(42, 0);
  EXPECT_EQ(View(*road.spawnedTiles[40]), Plain(0));
  EXPECT_EQ(View(*road.spawnedTiles[41]), Plain(0));
}

TEST_F(RoadTest, TheScenesRoadReachesTheFinishBeforeItsSegmentsRunOut) {
  TileGenerator& road = SceneRoad();
  ASSERT_EQ(road.spawnedTiles.size(), 8u);
  engine::Transform* finish = nullptr;
  game.Tap(270, 700);  // the road, above the menu
  ASSERT_TRUE(A::IsPlaying());
  for (int frame = 0; frame < 60 * 60 && !finish; ++frame) {
    road.isMoving = true;
    game.Step();
    if (engine::Entity* line = world().FindWithTag("Finish")) finish = &line->transform();
  }
  ASSERT_NE(finish, nullptr) << "the finish line was never laid";
  for (int frame = 0; frame < 60 * 60 && finish->position().z > 0 && A::IsPlaying(); ++frame) {
    ASSERT_FALSE(road.queue.empty()) << "segments ran out before the finish line reached the character";
    road.isMoving = true;
    game.Step();
  }
  EXPECT_FALSE(road.queue.empty());
  EXPECT_TRUE(finish->position().z <= 0 || A::IsLevelCompleted());
}

// The distance to the finish line measured when the road is built is where the finish
// line stands once it is laid: the progress reaches 1 as the line reaches the character.
TEST_F(RoadTest, ProgressCountsTheRoadMovedAgainstTheDistanceToTheFinish) {
  TileGenerator& road = SceneRoad();
  const engine::Vec3 character = A::Player()->transform().position();
  ASSERT_GT(road.finishDistance, 0);
  EXPECT_EQ(road.Progress(), 0);
  game.Tap(270, 700);  // the road, above the menu
  engine::Entity* finish = nullptr;
  float last = 0;
  for (int frame = 0; frame < 60 * 60 && !finish; ++frame) {
    road.isMoving = true;
    game.Step();
    ASSERT_GE(road.Progress(), last) << "the progress never goes back";
    last = road.Progress();
    finish = world().FindWithTag("Finish");
  }
  ASSERT_NE(finish, nullptr);
  const float ahead = finish->transform().parent()->position().z - character.z;
  EXPECT_NEAR(ahead, road.finishDistance - road.distanceCovered, 0.01f);
  EXPECT_NEAR(road.Progress(), road.distanceCovered / road.finishDistance, 1e-6f);
  road.distanceCovered = road.finishDistance + 5;
  EXPECT_EQ(road.Progress(), 1) << "clamped past the line";
}

}  // namespace
