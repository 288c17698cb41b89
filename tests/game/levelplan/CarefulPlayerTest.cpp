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

constexpr const char* kScriptHeader =
    "# A whole level of Market Road played well from a seeded start:\n"
    "#   build/marketroad --headless --seed 1 --script examples/level.script --data-dir DIR\n"
    "# A tap on PLAY starts the run; then one press on the road is held to the end, and\n"
    "# its moves steer the character by 0.02 units a pixel (x 270 is the road's middle,\n"
    "# 195 and 345 its left and right edges). It steers to the cheaper stall of each\n"
    "# stretch for as much fruit as the buyers ahead will take, then to the best-paying\n"
    "# buyer of each tile, and keeps clear of pedestrians while carrying fruit. The release\n"
    "# and the end come a second after the finish line. Frames count from the game's first\n"
    "# frame, 60 a second. Written by the careful player of tests/game/levelplan:\n"
    "#   MR_WRITE_LEVEL_SCRIPT=examples/level.script build/tests/game/levelplan/test_game_levelplan\n";

class CarefulPlay : public ::testing::TestWithParam<uint64_t> {};

TEST_P(CarefulPlay, FinishesTheFirstLevelWithAProfit) {
  PlayedLevel played = PlayCarefully(GetParam());
  EXPECT_TRUE(played.completed);
  EXPECT_FALSE(played.gameOver);
  EXPECT_GT(played.budget, tuning::kPlayerStartBudget);
  if (const char* path = std::getenv("MR_WRITE_LEVEL_SCRIPT"); path && GetParam() == 1)
    std::ofstream(path) << kScriptHeader << played.script;
}

INSTANTIATE_TEST_SUITE_P(Seeds, CarefulPlay, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
