// Level progression: event names and scores, the once-per-installation pair, and
// the choice of authored level once the player has gone past the last one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/core/LevelSpawner.h"
#include "game/core/Progression.h"
#include "tests/game/core/CoreFixture.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

TEST(LevelEvents, NamesCarryAtLeastFiveDigits) {
  EXPECT_EQ(LevelEventName(0), "level_00000");
  EXPECT_EQ(LevelEventName(7), "level_00007");
  EXPECT_EQ(LevelEventName(12), "level_00012");
  EXPECT_EQ(LevelEventName(123456), "level_123456");
}

// Cutting toward zero makes -2.9 into -2, where rounding down would give -3. NaN and 1e30 need
// results of their own, 0 and the largest int, because a plain cast to int is undefined for them.
TEST(LevelEvents, ScoresTruncateTowardZero) {
  const std::pair<float, int> cases[] = {{7.9f, 7}, {0, 0}, {-2.9f, -2}, {NAN, 0}, {1e30f, 2147483647}};
  for (auto [score, expected] : cases) EXPECT_EQ(EventScore(score), expected) << score;
}

using LevelStart = CoreFixture;

TEST_F(LevelStart, FirstStartEverSendsTheLevelZeroPairOnce) {
  ReportLevelStart(1);
  EXPECT_EQ(prefs.GetInt("LevelZero", 0), 1);
  ReportLevelStart(1);
  ReportLevelEnd(ProgressionStatus::Fail, 12, 7.9f);
  EXPECT_THAT(analytics.events, ElementsAre(AnalyticsEvent{ProgressionStatus::Start, "level_00000", std::nullopt},
                                            AnalyticsEvent{ProgressionStatus::Complete, "level_00000", std::nullopt},
                                            AnalyticsEvent{ProgressionStatus::Start, "level_00001", std::nullopt},
                                            AnalyticsEvent{ProgressionStatus::Start, "level_00001", std::nullopt},
                                            AnalyticsEvent{ProgressionStatus::Fail, "level_00012", 7}));
}

class LevelChoice : public CoreFixture {
 protected:
  LevelSpawner* spawner = nullptr;
  void SetUp() override {
    CoreFixture::SetUp();
    spawner = &world->CreateEntity("LevelSpawner").AddComponent<LevelSpawner>();
    SeedAll(11);
  }
  void Levels(int n) { spawner->levels.resize(n); }
};

TEST_F(LevelChoice, AuthoredLevelsArePlayedInOrder) {
  Levels(10);
  for (int level : {1, 5, 10}) {
    GameController::Level = level;
    EXPECT_EQ(spawner->GetLevelIdx(), level - 1);
  }
  EXPECT_FALSE(prefs.HasKey("LevelIdx"));
}

// Index 9 belongs to level 10, the one before this, so the choice is among 0 to 8. Deleting the
// key makes each pass a first choice, and 200 draws make missing either end very unlikely.
TEST_F(LevelChoice, FirstChoicePastTheEndAvoidsTheLastAuthoredLevel) {
  Levels(10);
  GameController::Level = 11;
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    prefs.DeleteKey("LevelIdx");
    int idx = spawner->GetLevelIdx();
    EXPECT_EQ(prefs.GetInt("LevelIdx", -5), idx);
    seen.insert(idx);
  }
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 8);
}

TEST_F(LevelChoice, LostLevelIsReplayedAndWonLevelMovesToAnother) {
  Levels(10);
  GameController::Level = 11;
  prefs.SetInt("LevelIdx", 4);
  prefs.SetInt("IsWin", 0);
  EXPECT_EQ(spawner->GetLevelIdx(), 4);
  prefs.SetInt("IsWin", 1);
  for (int i = 0; i < 50; ++i) {
    // A choice is stored as it is made, so LevelIdx goes back to 4 before each draw; otherwise
    // later draws would avoid some other level.
    prefs.SetInt("LevelIdx", 4);
    EXPECT_NE(spawner->GetLevelIdx(), 4);
  }
}

// 0 is returned although it indexes nothing, so a caller has to check for an empty list before
// using it.
TEST_F(LevelChoice, NoAuthoredLevelsAlwaysChooseZero) {
  GameController::Level = 3;
  EXPECT_EQ(spawner->GetLevelIdx(), 0);
  prefs.SetInt("IsWin", 1);
  EXPECT_EQ(spawner->GetLevelIdx(), 0);
}

// The budget may go below zero: 100 - 130 = -30, with no clamping.
TEST_F(LevelChoice, BudgetOperations) {
  spawner->SetBudget(100);
  spawner->AddBudget(-130);
  EXPECT_EQ(spawner->GetBudget(), -30);
}

}  // namespace
