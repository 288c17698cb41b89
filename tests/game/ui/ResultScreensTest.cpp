// What the result screens write: level, balance and profit against the player's
// starting budget, score and best; and the level-completed screen's own replay.
#include <gtest/gtest.h>

#include "engine/scene/Registry.h"
#include "game/core/LevelSpawner.h"
#include "game/run/Player.h"
#include "game/ui/GameOver.h"
#include "game/ui/LevelCompleted.h"
#include "game/ui/NewBest.h"
#include "tests/game/ui/UiFixture.h"

namespace {

// Creates each result screen on its own entity, wires the labels a case reads, passes the run's
// figures to Data and compares the text straight away. Only the replay case steps frames. Labels
// have to be wired before Data, because that call writes them. Money is measured against the
// budget of a Player in the world, so the cases that need a starting budget create one first.
class ResultScreens : public UiFixture {
 protected:
  // The value replaces "(data)" in the format: "LEVEL (data)" given 4 reads "LEVEL 4", and the
  // default format shows the bare value. The text lives on an entity of its own, which the label
  // reaches through txt.
  FormatTxt& NewLabel(const std::string& format = "(data)") {
    FormatTxt& label = world->CreateEntity("Label").AddComponent<FormatTxt>();
    label.txt = &NewText();
    label.format = format;
    return label;
  }
};

TEST_F(ResultScreens, LevelCompletedShowsBalanceAndProfitAgainstTheStartingBudget) {
  world->CreateEntity("Player").AddComponent<Player>().budget = 100;
  LevelCompleted& screen = world->CreateEntity("Screen").AddComponent<LevelCompleted>();
  screen.level = &NewLabel("LEVEL (data)");
  screen.balance = &NewText("Balance");
  screen.profit = &NewText("Profit");
  screen.verdict = &NewText("Verdict");
  screen.time = 0;
  // Profit is the held money minus the budget of 100, so 80 gives -20 and -5 gives -105, with the
  // minus sign after the dollar sign. Holding exactly 100 is the boundary that has its own
  // verdict.
  const std::tuple<int, const char*, const char*, const char*> cases[] = {
      {150, "Balance \n$150", "Profit \n$50", "Nice trading!"},
      {100, "Balance \n$100", "Profit \n$0", "You broke even"},
      {80, "Balance \n$80", "Profit \n$-20", "A loss: buy lower, sell higher"},
      {-5, "Balance \n$-5", "Profit \n$-105", "A loss: buy lower, sell higher"},
  };
  for (auto [held, balance, profit, verdict] : cases) {
    screen.Data(4, held, {});
    EXPECT_EQ(screen.level->txt->text, "LEVEL 4");
    EXPECT_EQ(screen.balance->text, balance);
    EXPECT_EQ(screen.profit->text, profit);
    EXPECT_EQ(screen.verdict->text, verdict);
  }
}

// With no Player the starting budget counts as 0, so holding 30 is a profit of 30. The level,
// balance and verdict labels are not assigned here, and Data has to cope with that.
TEST_F(ResultScreens, LevelCompletedWithoutAPlayerCountsProfitFromZero) {
  LevelCompleted& screen = world->CreateEntity("Screen").AddComponent<LevelCompleted>();
  screen.profit = &NewText("Profit");
  screen.time = 0;
  screen.Data(1, 30, {});
  EXPECT_EQ(screen.profit->text, "Profit \n$30");
}

TEST_F(ResultScreens, LevelCompletedAsksForAReplayAfterItsDelay) {
  static int builds = 0;
  // The static counter outlives the test body, so it is cleared for repeated runs in one process.
  builds = 0;
  engine::Scenes::Register("Main", [](engine::World&) { ++builds; });
  LevelCompleted& screen = world->CreateEntity("Screen").AddComponent<LevelCompleted>();
  screen.time = 0.5f;
  screen.Data(1, 0, {});
  // The two checks bracket the delay: no build after 29 frames, exactly one after 31. The exact
  // frame of the reload is left open.
  Step(29);
  EXPECT_EQ(builds, 0);
  Step(2);
  EXPECT_EQ(builds, 1) << "Main reloaded half a second later";
}

TEST_F(ResultScreens, GameOverAndNewBestShowTheirScores) {
  GameOver& over = world->CreateEntity("Over").AddComponent<GameOver>();
  over.score = &NewLabel("SCORE (data)");
  over.best = &NewLabel("BEST (data)");
  over.Data(3, 12.5f, 9, {});
  EXPECT_EQ(over.score->txt->text, "SCORE 3");
  EXPECT_EQ(over.best->txt->text, "BEST 12.5");
  NewBest& best = world->CreateEntity("Best").AddComponent<NewBest>();
  best.score = &NewLabel();
  best.Data(42, 2, {});
  EXPECT_EQ(best.score->txt->text, "42");
  // No label is wired here and nothing is compared; the case holds if Data returns normally.
  world->CreateEntity("Bare").AddComponent<GameOver>().Data(1, 2, 3, {});
}

// The game never scores, so the game-over screen says what the run came to: its level
// and the money lost against the starting budget (a gain when the time ran out first).
TEST_F(ResultScreens, GameOverShowsTheLevelAndTheMoneyLost) {
  world->CreateEntity("Player").AddComponent<Player>().budget = 100;
  GameOver& over = world->CreateEntity("Over").AddComponent<GameOver>();
  over.level = &NewLabel("Level \n(data)");
  over.money = &NewText("Money");
  const std::pair<int, const char*> cases[] = {
      {-2, "Lost \n$102"}, {40, "Lost \n$60"}, {100, "Profit \n$0"}, {130, "Profit \n$30"}};
  for (auto [held, money] : cases) {
    // This screen takes the held money from the store, not from a Data argument; the 7 passed
    // below is the level. Holding -2 against 100 is a loss of 102, and holding exactly 100 counts
    // as a profit of 0.
    A::LS().playerBudget = held;
    over.Data(0, 0, 7, {});
    EXPECT_EQ(over.level->txt->text, "Level \n7");
    EXPECT_EQ(over.money->text, money);
  }
}

}  // namespace
