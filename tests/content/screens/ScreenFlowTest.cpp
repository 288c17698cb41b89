// The screens of the real main scene through a player's session: the menu with its name
// input and play button, pause and resume, the level-completed screen and its automatic
// replay, game over and new best waiting for the replay button, and the countdown.
#include <gtest/gtest.h>

#include "content/Tuning.h"
#include "engine/input/Input.h"
#include "engine/services/Services.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/core/LevelSpawner.h"
#include "game/run/Player.h"
#include "game/run/TileGenerator.h"
#include "game/ui/CanvasController.h"
#include "tests/content/screens/ScreenDriver.h"
#include "tests/support/LogCapture.h"

namespace Services = engine::Services;

namespace {

class ScreenFlow : public ::testing::Test {
 protected:
  LogCapture log;
  GameHarness game;
  ScreenDriver screens{game};

  void StartAndPlay() {
    game.StartGame();
    screens.Press("PlayButton");
    ASSERT_TRUE(A::IsPlaying());
  }
  int FramesOf(float seconds) const { return static_cast<int>(seconds * 60) + 2; }
};

TEST_F(ScreenFlow, MenuShowsTheStoredNameAndOnlyTheMenu) {
  Services::Prefs().SetString("PlayerName", "Rosa");
  game.StartGame();
  EXPECT_TRUE(screens.Showing("Menu"));
  for (const char* hidden : {"Hud", "Pause", "GameOver", "GameOverComplete", "NewBest", "LevelCompleted"})
    EXPECT_FALSE(screens.Showing(hidden)) << hidden;
  ASSERT_TRUE(A::CC().playerNameInp);
  EXPECT_EQ(A::CC().playerNameInp->text, "Rosa");
  EXPECT_EQ(GameController::PlayerName, "Rosa");
}

// A name typed into the menu's input goes to the store and the player's leaderboard
// row whichever way the run starts: with the play button or with a tap on the road.
class TypedName : public ScreenFlow, public ::testing::WithParamInterface<const char*> {};

TEST_P(TypedName, IsStoredAndUsedWhicheverWayTheRunStarts) {
  Services::Prefs().SetString("PlayerName", "Rosa");
  game.StartGame();
  screens.Press("PlayerName");
  EXPECT_TRUE(A::IsStarting()) << "pressing the input does not start the run";
  engine::InputField& input = *A::CC().playerNameInp;
  ASSERT_TRUE(input.isFocused());
  engine::Input::BeginFrame(GameHarness::kFrame);
  engine::Input::FeedText(std::string(6, '\b') + "Kim");
  game.world().Step(GameHarness::kFrame);
  EXPECT_EQ(input.text, "Kim");
  if (std::string(GetParam()) == "PlayButton")
    screens.Press("PlayButton");
  else
    game.Tap(270, 700);  // the road, above the menu
  EXPECT_TRUE(A::IsPlaying());
  EXPECT_EQ(Services::Prefs().GetString("PlayerName", ""), "Kim");
  EXPECT_EQ(GameController::PlayerName, "Kim");
  EXPECT_EQ(A::Player()->data->name, "Kim");
  EXPECT_TRUE(A::Player()->data->isPlayer);
  EXPECT_FALSE(screens.Showing("Menu"));
  EXPECT_TRUE(screens.Showing("Hud"));
}

INSTANTIATE_TEST_SUITE_P(ScreenFlow, TypedName, ::testing::Values("PlayButton", "TapOnTheRoad"),
                         [](const auto& info) { return std::string(info.param); });

// Frame by frame with the start button required: the press holds the button, the
// release over it is the click that starts the run; a release elsewhere starts nothing.
TEST_F(ScreenFlow, PlayButtonStartsTheRunOnTheReleaseOverIt) {
  game.StartGame();
  A::GC().isStartButton = true;
  const engine::Vec3 play = screens.CentreOf("PlayButton");
  auto frame = [&](engine::PointerEvent kind, engine::Vec3 at) {
    engine::Input::BeginFrame(GameHarness::kFrame);
    engine::Input::FeedPointer(kind, at.x, at.y);
    game.world().Step(GameHarness::kFrame);
  };
  frame(engine::PointerEvent::Down, play);
  EXPECT_NE(engine::EventSystem::pressed(), nullptr);
  EXPECT_TRUE(A::IsStarting());
  frame(engine::PointerEvent::Move, play + engine::Vec3{0, 300, 0});
  frame(engine::PointerEvent::Up, play + engine::Vec3{0, 300, 0});
  EXPECT_TRUE(A::IsStarting()) << "released away from the button";
  frame(engine::PointerEvent::Down, play);
  EXPECT_TRUE(A::IsStarting());
  frame(engine::PointerEvent::Up, play);
  EXPECT_TRUE(A::IsPlaying());
  EXPECT_TRUE(screens.Showing("Hud"));
}

TEST_F(ScreenFlow, EmptyNameIsStoredAndUsed) {
  game.StartGame();
  A::GC().isStartButton = true;
  A::CC().playerNameInp->SetText("");
  screens.Press("PlayButton");
  EXPECT_EQ(Services::Prefs().GetString("PlayerName", "x"), "");
  EXPECT_EQ(A::Player()->data->name, "");
}

TEST_F(ScreenFlow, HudShowsTheBalanceAndTheLevelMarkers) {
  Services::Prefs().SetInt("Balance", 35);
  Services::Prefs().SetInt("Level", 6);
  StartAndPlay();
  EXPECT_EQ(screens.TextIn("Hud/Balance/Value"), "$35");
  LevelBar& bar = *A::CC().hudLevelBar;
  EXPECT_EQ(bar.curLvlTxt->text, "6");
  EXPECT_EQ(bar.nxtLvlTxt->text, "7");
}

// The HUD's level bar shows the run's progress toward the finish line: the fill grows
// from empty and the dot travels from the current level's marker toward the next one.
TEST_F(ScreenFlow, LevelBarFollowsTheRunToTheFinish) {
  StartAndPlay();
  LevelBar& bar = *A::CC().hudLevelBar;
  TileGenerator& road = *game.world().FindObjectOfType<TileGenerator>();
  const float width = bar.bgImg->entity().GetComponent<engine::RectTransform>()->sizeDelta.x;
  auto dotX = [&] { return bar.scrPtrImg->entity().GetComponent<engine::RectTransform>()->anchoredPosition.x; };
  EXPECT_NEAR(bar.scrImg->fillAmount, 0, 0.01f);
  EXPECT_NEAR(dotX(), -width / 2, 1);
  float halfway = -1;
  for (int frame = 0; frame < 60 * 90 && A::IsPlaying(); ++frame) {
    road.isMoving = true;  // past every stall and buyer
    game.Step();
    if (halfway < 0 && road.Progress() >= 0.5f) halfway = bar.scrImg->fillAmount;
    if (A::IsPlaying()) {  // the bar may show the frame before's step of the road
      EXPECT_NEAR(bar.scrImg->fillAmount, road.Progress(), 0.002f);
    }
  }
  ASSERT_TRUE(A::IsLevelCompleted());
  EXPECT_NEAR(halfway, 0.5f, 0.02f);
  EXPECT_GT(bar.scrImg->fillAmount, 0.95f) << "the finish line is reached at the bar's end";
  EXPECT_NEAR(dotX(), (bar.scrImg->fillAmount - 0.5f) * width, 1);
}

TEST_F(ScreenFlow, PauseButtonThenATapAnywhereResumes) {
  StartAndPlay();
  screens.Press("PauseButton");
  game.Step();
  EXPECT_TRUE(A::IsPause());
  EXPECT_TRUE(screens.Showing("Pause"));
  EXPECT_EQ(engine::Time::timeScale, 0);
  game.Tap(400, 500);
  game.Step();
  EXPECT_TRUE(A::IsPlaying());
  EXPECT_FALSE(screens.Showing("Pause"));
  EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(ScreenFlow, WithThePauseButtonRequiredOnlyResumeResumes) {
  StartAndPlay();
  A::GC().isPauseButton = true;
  screens.Press("PauseButton");
  game.Step();
  game.Tap(400, 500);
  game.Step(3);
  EXPECT_TRUE(A::IsPause()) << "a tap beside the card does not resume";
  screens.Press("PauseButton");  // under the pause panel's dim: not reachable
  EXPECT_TRUE(A::IsPause());
  screens.Press("ResumeButton");
  game.Step();
  EXPECT_TRUE(A::IsPlaying());
  EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(ScreenFlow, LevelCompletedShowsTheResultsThenReplaysTheNextLevel) {
  Services::Prefs().SetInt("Balance", 20);
  StartAndPlay();
  ASSERT_EQ(A::Player()->budget, tuning::kPlayerStartBudget);
  A::LS().playerBudget = tuning::kPlayerStartBudget + 50;
  A::LevelCompleted();
  game.Step();
  EXPECT_TRUE(screens.Showing("LevelCompleted"));
  EXPECT_FALSE(screens.Showing("Hud"));
  EXPECT_EQ(screens.TextIn("LevelCompleted/Card/Title"), "LEVEL 1 DONE");
  EXPECT_EQ(screens.TextIn("LevelCompleted/Card/Balance"), "Balance \n$150");
  EXPECT_EQ(screens.TextIn("LevelCompleted/Card/Profit"), "Profit \n$50");
  engine::Ref<CanvasController> first(&A::CC());
  game.Step(FramesOf(tuning::kLevelCompletedReplayDelay) - 4);
  EXPECT_TRUE(first) << "the screen stays for its delay";
  game.Step(6);
  EXPECT_FALSE(first) << "the scene was reloaded";
  game.Step();
  EXPECT_TRUE(A::IsStarting());
  EXPECT_TRUE(screens.Showing("Menu"));
  EXPECT_EQ(GameController::Level, 2);
  EXPECT_EQ(A::CC().hudLevelBar->curLvlTxt->text, "2");
  EXPECT_EQ(screens.TextIn("Hud/Balance/Value"), "") << "the HUD is hidden until play";
  screens.Press("PlayButton");
  EXPECT_EQ(screens.TextIn("Hud/Balance/Value"), "$70");
}

TEST_F(ScreenFlow, GameOverWaitsForTheReplayButton) {
  StartAndPlay();
  A::LS().playerBudget = -3;
  A::GameOver(false);
  game.Step();
  EXPECT_TRUE(screens.Showing("GameOver"));
  EXPECT_FALSE(screens.Showing("Hud"));
  EXPECT_EQ(screens.TextIn("GameOver/Card/Level"), "Level \n1");
  EXPECT_EQ(screens.TextIn("GameOver/Card/Money"), "Lost \n$103");
  engine::Ref<CanvasController> first(&A::CC());
  game.Step(600);
  game.Tap(270, 700);
  game.Step(60);
  EXPECT_TRUE(first) << "no replay without the button";
  EXPECT_TRUE(A::IsGameOver());
  screens.Press("ReplayButton");
  game.Step(2);
  EXPECT_FALSE(first);
  EXPECT_TRUE(A::IsStarting());
  EXPECT_TRUE(screens.Showing("Menu"));
}

TEST_F(ScreenFlow, NewBestScoreShowsTheNewBestScreen) {
  Services::Prefs().SetFloat("Score", 7);
  Services::Prefs().SetFloat("Best", 3);
  StartAndPlay();
  A::GameOver(false);
  game.Step();
  EXPECT_TRUE(screens.Showing("NewBest"));
  EXPECT_FALSE(screens.Showing("GameOver"));
  EXPECT_EQ(screens.TextIn("NewBest/Card/Score/Value"), "7");
  screens.Press("ReplayButton");
  game.Step(2);
  EXPECT_TRUE(screens.Showing("Menu"));
}

// A countdown label added to the HUD: the run ends as complete in the frame whose
// counted time first reaches GameTime, and the time's-up screen follows. The run is
// kept short so that the road's finish line is still far away.
TEST_F(ScreenFlow, CountdownEndsTheRunAsCompleteWhenTheTimeIsUp) {
  game.StartGame();
  CanvasController& cc = A::CC();
  engine::Entity& label = game.world().CreateEntity("HudTime", &cc.hud->transform());
  HudTime& hudTime = label.AddComponent<HudTime>();
  hudTime.txt = &label.AddComponent<engine::Text>();
  cc.hudTime = &hudTime;
  GameController::GameTime = 5;
  screens.Press("PlayButton");
  float counted = cc.time;
  EXPECT_EQ(hudTime.txt->text, "00:04") << "the first playing frame";
  int frames = 0;
  while (counted + GameHarness::kFrame < 5) {  // the frames before the last
    counted += GameHarness::kFrame;
    ++frames;
  }
  game.Step(frames);
  EXPECT_TRUE(A::IsPlaying());
  EXPECT_LT(cc.time, 5) << "the frame before the end";
  game.Step();
  EXPECT_TRUE(A::IsGameOver());
  EXPECT_EQ(hudTime.txt->text, "00:00");
  EXPECT_TRUE(cc.resultAsked.isComplete);
  game.Step();
  EXPECT_TRUE(screens.Showing("GameOverComplete"));
}

}  // namespace
