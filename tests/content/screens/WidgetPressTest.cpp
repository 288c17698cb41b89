// A press that a control takes is not a tap on the game: on the menu, tapping the name
// input focuses it and leaves the run unstarted, while a tap on the card around it or on
// the road starts it; in a run, pressing the pause button starts no drag.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "game/core/A.h"
#include "tests/content/screens/ScreenDriver.h"
#include "tests/support/LogCapture.h"

namespace {

class WidgetPress : public ::testing::Test {
 protected:
  LogCapture log;
  GameHarness game;
  ScreenDriver screens{game};
};

TEST_F(WidgetPress, TappingTheNameInputFocusesItWithoutStartingTheRun) {
  game.StartGame();
  ASSERT_FALSE(A::GC().isStartButton);
  screens.Press("PlayerName");
  EXPECT_TRUE(A::IsStarting());
  auto* input = game.world().Find("PlayerName")->GetComponent<engine::InputField>();
  ASSERT_NE(input, nullptr);
  EXPECT_TRUE(input->isFocused());
  // The menu card is a panel, not a control: a tap on it starts the run.
  engine::Vec3 card = screens.CentreOf("PlayerName") + engine::Vec3{0, 45, 0};
  ASSERT_FALSE(game.world().Find("PlayerName")->GetComponent<engine::RectTransform>()->ContainsWorldPoint(card));
  game.Tap(card.x, card.y);
  EXPECT_TRUE(A::IsPlaying());
}

TEST_F(WidgetPress, APressOnThePauseButtonIsNoDragOnTheRoad) {
  game.StartGame();
  game.Tap(270, 700);
  ASSERT_TRUE(A::IsPlaying());
  engine::Vec3 pause = screens.CentreOf("PauseButton");
  engine::Input::BeginFrame(GameHarness::kFrame);
  engine::Input::FeedPointer(engine::PointerEvent::Down, pause.x, pause.y);
  game.world().Step(GameHarness::kFrame);
  EXPECT_TRUE(engine::EventSystem::pressTakenByControlThisFrame());
  EXPECT_FALSE(MB::IsDown());
  EXPECT_FALSE(MB::IsClick());
  engine::Input::BeginFrame(GameHarness::kFrame);
  engine::Input::FeedPointer(engine::PointerEvent::Move, pause.x + 100, pause.y);
  game.world().Step(GameHarness::kFrame);
  EXPECT_FALSE(MB::IsClick()) << "the press still belongs to the button";
  engine::Input::BeginFrame(GameHarness::kFrame);
  engine::Input::FeedPointer(engine::PointerEvent::Up, pause.x + 100, pause.y);
  game.world().Step(GameHarness::kFrame);
  EXPECT_FALSE(MB::IsUp());
}

}  // namespace
