// The treadmill frame by frame: when the road moves and along which axis, recycling at
// most one tile a frame, and the budget check that ends the run.
#include <gmock/gmock.h>

#include <algorithm>

#include "game/core/LevelSpawner.h"
#include "tests/game/road/RoadFixture.h"

namespace {

using engine::Vec3;

TEST_F(RoadTest, TheRoadMovesOnlyWhilePlayingAndAllowed) {
  TileGenerator& road = SceneRoad();
  struct Case {
    GameState state;
    bool isMoving;
    bool moves;
  };
  const Case cases[] = {
      {GameState::Starting, true, false}, {GameState::Pause, true, false},  {GameState::Settings, true, false},
      {GameState::Playing, false, false}, {GameState::Playing, true, true},
  };
  for (const Case& c : cases) {
    GameController::State = c.state;
    road.isMoving = c.isMoving;
    Vec3 before = road.transform().position();
    // World positions before the step, compared by index with those after it, so both loops must
    // visit tiles and points in the same order.
    std::vector<Vec3> walkers;
    for (auto& tile : road.spawnedTiles)
      for (auto& point : tile->pedestrianSpawnPos) walkers.push_back(point->transform().position());
    game.Step();
    float moved = before.z - road.transform().position().z;
    std::vector<Vec3> after;
    for (auto& tile : road.spawnedTiles)
      for (auto& point : tile->pedestrianSpawnPos) after.push_back(point->transform().position());
    bool walked = false;
    // The points ride on the road, so only movement beyond the road's own counts as walking. At 1
    // unit per second in the road's direction a point covers 13/60 against the road's 12/60. One
    // such point is enough.
    for (size_t i = 0; i < walkers.size(); ++i) walked |= (after[i] - walkers[i]).Magnitude() > moved + 1e-4f;
    SCOPED_TRACE(::testing::Message() << "state " << static_cast<int>(c.state) << ", isMoving " << c.isMoving);
    EXPECT_NEAR(moved, c.moves ? 12.0f / 60 : 0, 1e-4f);
    EXPECT_EQ(walked, c.moves) << "pedestrians walk exactly when the road moves";
  }
}

TEST_F(RoadTest, TheRoadMovesAlongTheFirstTilesBackwardAxisWhateverTheTreadmillsTurn) {
  TileGenerator& road = ExtraRoad(3, 3);
  road.transform().SetRotation(engine::Quat::Euler(0, 90, 0));
  // Set after the treadmill's turn, because turning the parent would carry the tile with it. The
  // tile's backward axis is then (-0.5, 0, -0.866), giving a step of about (-0.1, 0, -0.173),
  // while the treadmill's own axis would give (-0.2, 0, 0).
  road.spawnedTiles.front()->transform().SetRotation(engine::Quat::Euler(0, 30, 0));
  Vec3 back = -road.spawnedTiles.front()->transform().forward();
  GameController::State = GameState::Playing;
  Vec3 before = road.transform().position();
  game.Step();
  Vec3 step = road.transform().position() - before;
  EXPECT_NEAR((step - back * (12.0f / 60)).Magnitude(), 0, 1e-4f);
}

// No tap has started the run, so the road stands still and only the camera's position triggers
// recycling. Tiles are 10 units long: the first three end at 10, 20 and 30, behind the camera at
// 35, and the fourth ends at 40.
TEST_F(RoadTest, AtMostOneTileIsRecycledAFrameEachToTheFarEnd) {
  TileGenerator& road = ExtraRoad(6, 6);
  std::vector<TilePrefab*> order;
  for (auto& tile : road.spawnedTiles) order.push_back(tile.Get());
  // Three tiles end behind the camera at once.
  road.mainCamera->transform().SetPosition({300, 5, 35});
  for (int frame = 1; frame <= 4; ++frame) {
    game.Step();
    // The expected order moves its front tile to the back in frames 1 to 3; in frame 4 the
    // rotation is by zero and the order must hold.
    std::rotate(order.begin(), order.begin() + (frame <= 3 ? 1 : 0), order.end());
    std::vector<TilePrefab*> now;
    for (auto& tile : road.spawnedTiles) now.push_back(tile.Get());
    EXPECT_EQ(now, order) << "frame " << frame;
  }
  for (size_t i = 1; i < road.spawnedTiles.size(); ++i)
    EXPECT_NEAR((road.spawnedTiles[i]->startPoint->transform().position() -
                 road.spawnedTiles[i - 1]->endPoint->transform().position())
                    .Magnitude(),
                0, 1e-3f)
        << "tile " << i << " starts where the one before ends";
}

int FailEvents(const GameHarness& game) {
  int n = 0;
  // Searching backward from position 0 can match only at the start, so this counts the events that
  // begin with "fail ".
  for (const std::string& e : game.EventTexts()) n += e.rfind("fail ", 0) == 0;
  return n;
}

TEST_F(RoadTest, ABudgetBelowZeroEndsTheRunOnceAndOnlyWhilePlaying) {
  A::LS().playerBudget = -1;
  game.Step(10);
  EXPECT_TRUE(A::IsStarting()) << "no effect before the run";
  game.Tap(270, 700);  // the road, above the menu
  EXPECT_TRUE(A::IsGameOver());
  game.Step(120);
  EXPECT_EQ(FailEvents(game), 1);
}

// The boundary case: the run ends only when the budget is strictly below zero.
TEST_F(RoadTest, ABudgetOfZeroKeepsTheRunGoing) {
  game.Tap(270, 700);  // the road, above the menu
  A::LS().playerBudget = 0;
  game.Step(30);
  EXPECT_TRUE(A::IsPlaying());
}

}  // namespace
