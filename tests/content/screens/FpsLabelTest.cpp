// The frame-rate label: the developer build's main scene shows the frames of the last
// second over its screens; the game's has no such label.
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/devpanel/DevHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/GameHarness.h"

namespace {

class FpsLabel : public ::testing::Test {
 protected:
  LogCapture log;
  GameHarness game;
  ~FpsLabel() override { DevHost::isEditor = false; }
};

TEST_F(FpsLabel, DeveloperBuildShowsTheFramesOfTheLastSecond) {
  DevHost::isEditor = true;
  game.Load("Main");
  engine::Entity* card = game.world().Find("Canvas/Fps");
  ASSERT_NE(card, nullptr);
  engine::Text& text = *card->GetComponentInChildren<engine::Text>();
  game.Step(30);
  EXPECT_EQ(text.text, "") << "nothing before a second has passed";
  game.Step(40);  // 1/60 s frames: the count is written at the 60th
  EXPECT_EQ(text.text, "60 FPS");
  EXPECT_EQ(card->transform().GetSiblingIndex(), card->transform().parent()->childCount() - 1)
      << "drawn over every screen";
}

TEST_F(FpsLabel, TheGameHasNone) {
  game.Load("Main");
  EXPECT_EQ(game.world().Find("Canvas/Fps"), nullptr);
}

}  // namespace
