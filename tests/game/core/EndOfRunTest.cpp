// The ends of a run over the fake store: the writes land in one group, the end is
// reported once, and nothing happens outside Playing.
#include <gtest/gtest.h>

#include <climits>

#include "game/core/LevelSpawner.h"
#include "game/run/Player.h"
#include "game/ui/CanvasController.h"
#include "tests/game/core/CoreFixture.h"

using namespace engine;

namespace {

class EndOfRun : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    {
      World::BuildScope scope(*world);
      world->CreateEntity("GameController").AddComponent<GameController>();
      world->CreateEntity("Player").AddComponent<Player>().budget = 100;
    }
    Step();
    analytics.events.clear();
  }
};

// The end's event is sent inside the group, so the real store commits it with the
// results: a kill keeps both or neither.
TEST_F(EndOfRun, EachEndWritesInOneCommittedGroupWithItsEvent) {
  int groupDepthAtEvent = -1;
  analytics.onEvent = [&] { groupDepthAtEvent = prefs.groupDepth; };
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete ? "level completed" : "game over");
    prefs.committedGroups = 0;
    groupDepthAtEvent = -1;
    GameController::State = GameState::Playing;
    if (complete) {
      A::LevelCompleted();
    } else {
      A::GameOver(false);
    }
    EXPECT_EQ(prefs.committedGroups, 1);
    EXPECT_EQ(prefs.groupDepth, 0);
    EXPECT_EQ(groupDepthAtEvent, 1);
  }
}

TEST_F(EndOfRun, OutsidePlayingNothingIsStoredReportedOrAsked) {
  for (GameState state : {GameState::Starting, GameState::Pause, GameState::GameOver, GameState::LevelCompleted}) {
    GameController::State = state;
    A::GameOver(true);
    A::LevelCompleted();
    EXPECT_EQ(GameController::State, state);
  }
  EXPECT_TRUE(prefs.entries.count("IsWin") == 0);
  EXPECT_TRUE(analytics.events.empty());
  EXPECT_EQ(A::CC().resultAsked.requests, 0);
}

TEST_F(EndOfRun, TimedOutRunIsReportedAsAFailButShownComplete) {
  GameController::State = GameState::Playing;
  A::GameOver(true);
  ASSERT_EQ(analytics.events.size(), 1u);
  EXPECT_EQ(analytics.events[0].status, ProgressionStatus::Fail);
  EXPECT_TRUE(A::CC().resultAsked.isComplete);
}

// A stored level or balance at the int limit stays there instead of turning over.
TEST_F(EndOfRun, LevelAndBalanceAtTheIntLimitsStayThere) {
  struct Case {
    int level, balance, held;
    int storedLevel, storedBalance;
  };
  const Case cases[] = {
      {INT_MAX, INT_MAX, 250, INT_MAX, INT_MAX},  // a profit of 150
      {7, INT_MIN, 0, 8, INT_MIN},                // a loss of 100
      {7, 50, 130, 8, 80},                        // far from the limits: the plain sums
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    GameController::Level = c.level;
    GameController::Balance = c.balance;
    A::LS().playerBudget = c.held;
    GameController::State = GameState::Playing;
    A::LevelCompleted();
    EXPECT_EQ(prefs.GetInt("Level"), c.storedLevel);
    EXPECT_EQ(prefs.GetInt("Balance"), c.storedBalance);
  }
}

}  // namespace
