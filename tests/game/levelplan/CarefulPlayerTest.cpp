// Whole levels played by the careful player: the road, prices and trades are tuned so
// that careful play finishes the first level with more money than it started with.
// With MR_WRITE_LEVEL_SCRIPT=FILE set, seed 1's run is also written there as a pointer
// script (that is how examples/level.script is made).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "content/Tuning.h"
#include "tests/game/levelplan/CarefulPlayer.h"

namespace {

class CarefulPlay : public ::testing::TestWithParam<uint64_t> {};

TEST_P(CarefulPlay, FinishesTheFirstLevelWithAProfit) {
  PlayedLevel played = PlayCarefully(GetParam());
  EXPECT_TRUE(played.completed);
  EXPECT_FALSE(played.gameOver);
  EXPECT_GT(played.budget, tuning::kPlayerStartBudget);
  if (const char* path = std::getenv("MR_WRITE_LEVEL_SCRIPT"); path && GetParam() == 1)
    std::ofstream(path) << played.script;
}

INSTANTIATE_TEST_SUITE_P(Seeds, CarefulPlay, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
