// A run of the real main scene from the start-up scene on: the progression events in
// events.jsonl, the tap that starts the run, and what each end of the run stores in
// the real SQLite store, asks of the screens and reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/services/Services.h"
#include "game/core/A.h"
#include "game/core/DataReaders.h"
#include "game/core/GameController.h"
#include "game/core/LevelSpawner.h"
#include "game/run/Player.h"
#include "game/ui/CanvasController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/GameHarness.h"

namespace Services = engine::Services;
using ::testing::ElementsAre;
namespace Cast = ExtensionTypeCast;

namespace {

class GameFlow : public ::testing::Test {
 protected:
  LogCapture log;
  GameHarness game;

  // A failed ASSERT here returns from this helper only, and the calling test goes on, so later
  // failures in a test may stem from a run that never started.
  void StartAndPlay() {
    game.StartGame();
    game.Tap(270, 700);  // the road, above the menu
    ASSERT_TRUE(A::IsPlaying());
  }
};

TEST_F(GameFlow, FirstStartSendsTheLevelZeroPairThenLevelOne) {
  game.StartGame();
  EXPECT_THAT(game.EventTexts(), ElementsAre("start level_00000", "complete level_00000", "start level_00001"));
  EXPECT_EQ(Services::Prefs().GetInt("LevelZero", 0), 1);
}

// Restart keeps both the stored values and the event log: the first start's three events are still
// listed, and the stored LevelZero flag keeps the level zero pair from being sent again.
TEST_F(GameFlow, NextProcessStartSendsOnlyTheLevelStart) {
  game.StartGame();
  game.Restart();
  game.StartGame();
  EXPECT_THAT(game.EventTexts(),
              ElementsAre("start level_00000", "complete level_00000", "start level_00001", "start level_00001"));
}

TEST_F(GameFlow, MainStartsInStartingWithTheStoredValuesOnTheHud) {
  // The values have to be stored before StartGame, since they are read while the scene starts.
  Services::Prefs().SetInt("Coin", 7);
  Services::Prefs().SetInt("Balance", -20);
  Services::Prefs().SetInt("Level", 4);
  game.StartGame();
  EXPECT_TRUE(A::IsStarting());
  EXPECT_EQ(GameController::Coin, 7);
  const HudValues& hud = A::CC().hudShown;
  EXPECT_EQ(hud.coin, 7);
  EXPECT_EQ(hud.balance, -20);
  EXPECT_EQ(hud.level, 4);
  EXPECT_EQ(hud.life, 1);
  EXPECT_EQ(A::LS().playerBudget, A::Player()->budget);
  EXPECT_EQ(game.EventTexts().back(), "start level_00004");
}

TEST_F(GameFlow, TapStartsTheRunAndRecordsThePressPosition) {
  game.StartGame();
  game.Step(5);
  EXPECT_TRUE(A::IsStarting()) << "no run without a tap";
  game.Tap(123, 456);
  EXPECT_TRUE(A::IsPlaying());
  EXPECT_EQ(A::Player()->mp, engine::Vec3(123, 456, 0));
  EXPECT_FALSE(A::CC().menu->activeSelf());
  EXPECT_TRUE(A::CC().hud->activeSelf());
}

TEST_F(GameFlow, WithTheStartButtonOnlyATapDoesNotStart) {
  game.StartGame();
  A::GC().isStartButton = true;
  game.Tap(100, 100);
  EXPECT_TRUE(A::IsStarting());
}

// The first end of a run wins: neither the second GameOver nor the later LevelCompleted may store,
// ask for a screen or report again. The -1 defaults tell a stored 0 from a value that was never
// written.
TEST_F(GameFlow, GameOverStoresALossOnceAndAsksForTheGameOverScreen) {
  StartAndPlay();
  A::GameOver(false);
  A::GameOver(false);
  game.Step();
  A::LevelCompleted();
  EXPECT_TRUE(A::IsGameOver());
  EXPECT_EQ(Services::Prefs().GetInt("IsWin", -1), 0);
  EXPECT_EQ(Services::Prefs().GetFloat("Score", -1), 0);
  EXPECT_EQ(Services::Prefs().GetInt("Level", -1), -1) << "a loss leaves the level";
  const ResultRequest& asked = A::CC().resultAsked;
  EXPECT_EQ(asked.requests, 1);
  EXPECT_EQ(asked.screen, ResultRequest::Screen::GameOver);
  EXPECT_FALSE(asked.isComplete);
  EXPECT_EQ(asked.level, 1);
  EXPECT_EQ(game.EventTexts().back(), "fail level_00001 0");
  // Three events from the start plus a single fail.
  EXPECT_EQ(game.EventTexts().size(), 4u);
}

// The stored run score decides between the new-best and the game-over screens.
TEST_F(GameFlow, GameOverScreensByBestScore) {
  struct Case {
    float storedScore, storedBest;
    bool isNewBest;
    ResultRequest::Screen screen;
    float bestAfter;
    std::string event;
  };
  // A new best needs a score above the stored one, so 0 against 0 is none. With isNewBest off, 7.9
  // is still stored as the best but the ordinary game-over screen is asked for. The event carries
  // the score cut to a whole number, 7.9 becoming 7.
  const Case cases[] = {
      {0, 0, true, ResultRequest::Screen::GameOver, 0, "fail level_00001 0"},
      {7.9f, 3, true, ResultRequest::Screen::NewBest, 7.9f, "fail level_00001 7"},
      {7.9f, 3, false, ResultRequest::Screen::GameOver, 7.9f, "fail level_00001 7"},
      {2, 3, true, ResultRequest::Screen::GameOver, 3, "fail level_00001 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "score " << c.storedScore << " best " << c.storedBest);
    // Each case needs a fresh store and scene. The scores go in after the reset, which would drop
    // them, and before the start; isNewBest is set after the start because it belongs to the
    // scene's controller.
    game.Reset();
    Services::Prefs().SetFloat("Score", c.storedScore);
    Services::Prefs().SetFloat("Best", c.storedBest);
    StartAndPlay();
    A::GC().isNewBest = c.isNewBest;
    A::GameOver(false);
    const ResultRequest& asked = A::CC().resultAsked;
    EXPECT_EQ(asked.screen, c.screen);
    EXPECT_FLOAT_EQ(asked.score, c.storedScore);
    if (c.screen == ResultRequest::Screen::GameOver) {
      EXPECT_FLOAT_EQ(asked.best, c.bestAfter);
    }
    EXPECT_FLOAT_EQ(Services::Prefs().GetFloat("Best", -1), c.bestAfter);
    // The run score is cleared once it has been compared, so the next run does not inherit it.
    EXPECT_EQ(Services::Prefs().GetFloat("Score", -1), 0);
    EXPECT_EQ(game.EventTexts().back(), c.event);
  }
}

// Balance := stored balance + money held at the finish - the level's starting budget.
TEST_F(GameFlow, LevelCompletedStoresBalanceLevelAndWinOnce) {
  struct Case {
    int storedBalance, held, expectedBalance;
  };
  // With the starting budget of 100, 50 + 130 - 100 = 80 is a gain, 50 + 70 - 100 = 20 a loss, and
  // holding exactly 100 leaves the balance unchanged.
  const Case cases[] = {{50, 130, 80}, {50, 70, 20}, {0, 100, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "balance " << c.storedBalance << " held " << c.held);
    game.Reset();
    Services::Prefs().SetInt("Balance", c.storedBalance);
    // Stored as a loss beforehand, so the 1 read later must come from completing the level.
    Services::Prefs().SetInt("IsWin", 0);
    StartAndPlay();
    ASSERT_EQ(A::Player()->budget, 100);
    // Set after the start, because starting the scene fills playerBudget from the player's own
    // budget.
    A::LS().playerBudget = c.held;
    A::LevelCompleted();
    // Counted twice, the first case would reach 80 + 130 - 100 = 110 and level 3; a GameOver
    // taking effect would put IsWin back to 0.
    A::LevelCompleted();
    A::GameOver(false);
    EXPECT_TRUE(A::IsLevelCompleted());
    EXPECT_EQ(Services::Prefs().GetInt("Balance", -999), c.expectedBalance);
    EXPECT_EQ(Services::Prefs().GetInt("Level", -1), 2);
    EXPECT_EQ(Services::Prefs().GetInt("IsWin", -1), 1);
    EXPECT_EQ(GameController::Level, 1) << "the in-memory level waits for the next start";
    const ResultRequest& asked = A::CC().resultAsked;
    EXPECT_EQ(asked.requests, 1);
    EXPECT_EQ(asked.screen, ResultRequest::Screen::LevelCompleted);
    EXPECT_EQ(asked.level, 1);
    // The screen is given the money held at the finish, not the new stored balance.
    EXPECT_EQ(asked.balance, c.held);
    EXPECT_EQ(game.EventTexts().back(), "complete level_00001 0");
  }
}

TEST_F(GameFlow, ReplayReadsTheStoredProgressAgainAndFindsTheNewPlayer) {
  Services::Prefs().SetInt("Balance", 50);
  StartAndPlay();
  engine::Ref<::Player> oldPlayer(A::Player());
  // Read now, because the Ref is empty once the replay has replaced the scene.
  const int firstId = oldPlayer->GetInstanceID();
  A::LS().playerBudget = 130;
  A::LevelCompleted();
  A::Replay(0);
  // Gives the replay frames in which to swap the scene; the checks below look at the new one.
  game.Step(3);
  EXPECT_TRUE(A::IsStarting());
  EXPECT_EQ(GameController::Level, 2);
  // 50 stored + 130 held - 100 starting budget.
  EXPECT_EQ(GameController::Balance, 80);
  EXPECT_EQ(A::CC().hudShown.balance, 80);
  EXPECT_EQ(A::CC().resultAsked.requests, 0) << "a fresh screen controller";
  ASSERT_NE(A::Player(), nullptr);
  EXPECT_FALSE(oldPlayer) << "the first scene's player is gone";
  EXPECT_NE(A::Player()->GetInstanceID(), firstId);
  EXPECT_EQ(A::LS().playerBudget, 100);
  EXPECT_EQ(Cast::I(Data::Level), 2);
  EXPECT_EQ(game.EventTexts().back(), "start level_00002");
  game.Tap(10, 10);
  EXPECT_TRUE(A::IsPlaying());
}

// The same tap is tried with isPauseButton off and on. Off, it resumes the run and sets the time
// scale back to 1; on, the game stays paused at 0. Frames are still stepped while the scale is 0,
// so the tap is handled either way.
TEST_F(GameFlow, TapWhilePausedResumesUnlessThePauseButtonIsRequired) {
  for (bool pauseButton : {false, true}) {
    SCOPED_TRACE(pauseButton ? "pause button required" : "tap resumes");
    game.Reset();
    StartAndPlay();
    A::GC().isPauseButton = pauseButton;
    A::CC().Pause(0);
    game.Step(2);
    ASSERT_TRUE(A::IsPause());
    EXPECT_EQ(engine::Time::timeScale, 0);
    game.Tap(50, 50);
    game.Step(2);
    EXPECT_EQ(A::IsPlaying(), !pauseButton);
    EXPECT_EQ(engine::Time::timeScale, pauseButton ? 0 : 1);
  }
}

// Both values start out different from what quitting must leave. A stored score survives the start
// of the scene, as the best-score cases rely on, so the 0 read at the end comes from the quit.
TEST_F(GameFlow, QuitResetsTheTimeScaleAndTheStoredScore) {
  Services::Prefs().SetFloat("Score", 4);
  game.StartGame();
  engine::Time::timeScale = 0;
  game.world().NotifyQuit();
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_EQ(Services::Prefs().GetFloat("Score", -1), 0);
}

}  // namespace
