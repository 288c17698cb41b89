// The start-up scene's wait for the remote configuration, measured in frames of the
// real scene: at most 2 s of scaled frame time for one that is not ready (a malformed
// file), at once when the configuration is in or there is none, and not at all while the
// social SDK covers the game (time scale 0).
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/core/startup/ABTestManager.h"
#include "game/core/startup/SocialSdkInitializer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/GameHarness.h"

namespace {

// The frame in which accumulated 1/60 s frames first reach 2 s, added as the game adds them.
int FramesToReachTwoSeconds() {
  float timer = 0;
  int frames = 0;
  while (timer < 2.0f) {
    timer += GameHarness::kFrame;
    ++frames;
  }
  return frames;
}

TEST(StartupWait, ConfigNotReadyLoadsMainInTheFrameThatReachesTwoSeconds) {
  LogCapture log;
  GameHarness game;
  game.WriteFile("remote_config.json", "{not json");
  game.Load("Startup");
  const int expected = FramesToReachTwoSeconds();
  game.Step(expected - 1);
  EXPECT_EQ(game.world().sceneName(), "Startup");
  game.Step();
  EXPECT_EQ(game.world().sceneName(), "Main");
  EXPECT_EQ(log.CountContaining("AB:TestABVariable: default"), 1);
  EXPECT_EQ(log.CountContaining("False"), 1);
}

// Quarter-second frames add up to exactly 2 s: the eighth frame proceeds, not the ninth.
TEST(StartupWait, ReachingExactlyTwoSecondsIsEnough) {
  LogCapture log;
  GameHarness game;
  game.WriteFile("remote_config.json", "{not json");
  game.Load("Startup");
  game.Step(7, 0.25f);
  EXPECT_EQ(game.world().sceneName(), "Startup");
  game.Step(1, 0.25f);
  EXPECT_EQ(game.world().sceneName(), "Main");
}

TEST(StartupWait, ValidRemoteConfigLoadsMainInTheFirstFrameAndKeepsTheAbValue) {
  LogCapture log;
  GameHarness game;
  game.WriteFile("remote_config.json", R"({"ab_test_key": "green", "other": 3})");
  game.Load("Startup");
  game.Step();
  EXPECT_EQ(game.world().sceneName(), "Main");
  ABTestManager* ab = ABTestManager::Instance.Get();
  ASSERT_NE(ab, nullptr) << "the A/B holder survives the load of Main";
  EXPECT_EQ(ab->TestABVariable(), "green");
  EXPECT_EQ(log.CountContaining("AB:TestABVariable: green"), 1);
}

TEST(StartupWait, ConfigWithoutTheKeyGivesTheDefault) {
  LogCapture log;
  GameHarness game;
  game.WriteFile("remote_config.json", R"({"other": "x"})");
  game.Load("Startup");
  game.Step();
  EXPECT_EQ(game.world().sceneName(), "Main");
  ASSERT_NE(ABTestManager::Instance.Get(), nullptr);
  EXPECT_EQ(ABTestManager::Instance->TestABVariable(), "default");
}

// An absent file cannot arrive later: the configuration is ready at once, with no values.
TEST(StartupWait, AbsentRemoteConfigLoadsMainInTheFirstFrameWithTheDefault) {
  LogCapture log;
  GameHarness game;
  game.Load("Startup");
  game.Step();
  EXPECT_EQ(game.world().sceneName(), "Main");
  EXPECT_EQ(log.CountContaining("ready: True"), 1);
  EXPECT_EQ(log.CountContaining("AB:TestABVariable: default"), 1);
  EXPECT_EQ(log.Count(engine::LogKind::Warning), 0) << "an absent file is a quiet line, not a warning";
}

TEST(StartupWait, CoveredGameStopsTheClockUntilUncovered) {
  LogCapture log;
  GameHarness game;
  game.WriteFile("remote_config.json", "{not json");
  game.Load("Startup");
  game.Step(30);
  SocialSdkInitializer::OnHideGame(false);
  EXPECT_EQ(engine::Time::timeScale, 0);
  game.Step(600);
  EXPECT_EQ(game.world().sceneName(), "Startup") << "no scaled time passes while covered";
  SocialSdkInitializer::OnHideGame(true);
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_EQ(game.StepUntilScene("Main", 600), FramesToReachTwoSeconds() - 30);
}

TEST(StartupWait, ReloadingStartupKeepsTheFirstAbHolder) {
  LogCapture log;
  GameHarness game;
  game.WriteFile("remote_config.json", R"({"ab_test_key": "first"})");
  game.Load("Startup");
  game.Step();
  ABTestManager* first = ABTestManager::Instance.Get();
  ASSERT_NE(first, nullptr);
  game.Load("Startup");
  game.Step();
  EXPECT_EQ(ABTestManager::Instance.Get(), first);
  EXPECT_EQ(game.world().FindObjectsOfType<ABTestManager>().size(), 1u);
}

}  // namespace
