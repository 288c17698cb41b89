// The money feedback behaviours on small scenes: money items crediting on arrival,
// the player's budget labels, the label wobble and the profit bubble sequence.
#include <gtest/gtest.h>

#include "engine/render/TextMesh.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/core/LevelSpawner.h"
#include "game/run/BudgetText.h"
#include "game/run/Dollar.h"
#include "game/run/Player.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

// Runs the player's money feedback in a scene with just a player, its budget label and a bubble
// template. Tests change the level's budget, the game state or an item's arrival flag, step whole
// frames of 1/60 s and read the labels, scales and budget that result. A first Step comes before
// the real work because it starts the player, which passes its own budget on to the level.
// Durations in seconds therefore turn into frame counts: 0.1 s is 6 frames.
constexpr float kFrame = 1.0f / 60.0f;

class MoneyFeedback : public ::testing::Test {
 protected:
  LogCapture log;
  World world;
  Player* player = nullptr;
  Text* label = nullptr;

  void SetUp() override {
    GameController::State = GameState::Playing;
    Time::timeScale = 1;
    World::BuildScope scope(world);
    Entity& p = world.CreateEntity("Player");
    Entity& l = world.CreateEntity("Budget", &p.transform());
    label = &l.AddComponent<Text>();
    world.CreateEntity("ProfitBubblePos", &p.transform()).transform().SetLocalPosition({0, 3, 0});
    player = &p.AddComponent<Player>();
    // Set before the first Step, since that is when the amount is handed to the level.
    player->budget = 40;
    player->budgetText = label;
    // A flat curve makes the wobble's scale a fixed number that does not depend on the exact
    // frame.
    player->scaleAC = AnimationCurve::Linear(0, 0.5f, 1, 0.5f);
    player->bubbleScaleAc = AnimationCurve::Linear(0, 0, 1, 1);
    player->bubbleAlphaAC = AnimationCurve::Linear(0, 1, 1, 0);
    Templates::Register("Test/Bubble", [](World& w) -> Entity& {
      Entity& root = w.CreateEntity("ProfitBubbleContainer");
      // The low alpha is deliberate: the bubble test expects 1, which shows that the alpha is set
      // and not just kept from the template.
      w.CreateEntity("Text", &root.transform()).AddComponent<TextMesh>().color = Color(1, 1, 0, 0.2f);
      return root;
    });
    player->profitBubbleGO = Templates::Find("Test/Bubble");
  }
  // The state is static and would otherwise carry over into the next test.
  void TearDown() override { GameController::State = GameState::Starting; }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  Dollar& MoneyItem(int price) {
    Dollar& d = world.CreateEntity("Dollar").AddComponent<Dollar>();
    d.price = price;
    return d;
  }
};

TEST_F(MoneyFeedback, StartHandsTheBudgetToTheLevel) {
  Step();
  EXPECT_EQ(A::LS().playerBudget, 40);
  EXPECT_EQ(label->color, Color::White());
}

TEST_F(MoneyFeedback, MoneyItemCreditsOnceWhenItsFlightHasEnded) {
  Step();
  Dollar& waiting = MoneyItem(5);
  Dollar& a = MoneyItem(7);
  Dollar& b = MoneyItem(11);
  // The reference turns false once its item is destroyed, so it can be checked after the steps
  // without touching a dead object.
  Ref<Dollar> pending = &waiting;
  Step(3);
  EXPECT_EQ(A::LS().playerBudget, 40) << "no credit before arrival";
  // Setting the flag stands for arrival, so no flight has to be played. The budget becomes 40 + 7
  // + 11 = 58, and the 5 of the waiting item stays out.
  a.isAnimationFinished = b.isAnimationFinished = true;
  Step();
  EXPECT_EQ(A::LS().playerBudget, 58) << "both items finishing in one frame credit";
  Step(5);
  EXPECT_EQ(A::LS().playerBudget, 58) << "and only once";
  EXPECT_TRUE(pending) << "an item still in flight keeps its amount";
}

TEST_F(MoneyFeedback, BudgetLabelsByState) {
  Entity& screenLabel = world.CreateEntity("ScreenBudget");
  Text& plain = screenLabel.AddComponent<Text>();
  screenLabel.AddComponent<BudgetText>();
  Step();
  struct Case {
    GameState state;
    int budget;
    const char* above;  // the label above the character
    const char* plainText;
  };
  // The label above the character is filled only in Playing and empties in the other states
  // listed, while the screen label shows the number in all of them. A negative amount keeps its
  // sign after the dollar sign.
  for (const Case& c : {Case{GameState::Playing, 0, "$0", "0"}, Case{GameState::Playing, -15, "$-15", "-15"},
                        Case{GameState::Pause, 30, "", "30"}, Case{GameState::LevelCompleted, 30, "", "30"}}) {
    GameController::State = c.state;
    A::LS().playerBudget = c.budget;
    Step();
    EXPECT_EQ(label->text, c.above) << c.budget;
    EXPECT_EQ(plain.text, c.plainText) << c.budget;
  }
}

TEST_F(MoneyFeedback, WobblesOverlapAndEndAtUnitScale) {
  Step();
  // A start scale other than 1 shows both rules: the wobble multiplies the scale it finds, (1 +
  // 0.5) * 2 = 3, yet ends at 1 and not at 2.
  label->transform().SetLocalScale({2, 2, 2});
  player->wobbleText(1, 0.2f);
  Step();
  EXPECT_NEAR(label->transform().localScale().x, 3, 1e-4f) << "(1 + curve) times the scale found";
  // Starts while the first wobble is running. Each lasts 0.2 s, or 12 frames, so after 8 more
  // frames both are active, and after another 10 both are over.
  player->wobbleText(1, 0.2f);
  Step(8);
  EXPECT_GT(label->transform().localScale().x, 1.5f);
  Step(10);
  EXPECT_EQ(label->transform().localScale(), Vec3(1, 1, 1));
}

TEST_F(MoneyFeedback, ProfitBubblePopsWaitsFadesAndGoes) {
  Step();
  player->StartRoutine(player->ShowProfitBubbleAndFade(1, 0.1f, "$12\nProfit", 1));
  // Found without a Step in between, so the routine must create the bubble as soon as it is
  // started.
  Entity* bubble = world.Find("ProfitBubbleContainer");
  ASSERT_NE(bubble, nullptr);
  TextMesh& text = *bubble->GetComponentInChildren<TextMesh>();
  EXPECT_EQ(text.text, "$12\nProfit");
  EXPECT_EQ(text.color, Color(1, 1, 0, 1)) << "shown at full alpha";
  EXPECT_LT(bubble->transform().localScale().x, 0.2f) << "the pop starts small";
  // The pop takes 6 frames, so ten are enough to reach full scale.
  Step(10);
  EXPECT_EQ(bubble->transform().localScale(), Vec3(1, 1, 1));
  // This is frame 55 in all; the pop and the one-second hold last until about frame 66. Frame 80
  // below falls in the fade, and by frame 110 the bubble must be gone.
  Step(45);
  EXPECT_EQ(text.color.a, 1) << "held for a second";
  Step(25);
  EXPECT_LT(text.color.a, 0.8f) << "then fades";
  Step(30);
  EXPECT_EQ(world.Find("ProfitBubbleContainer"), nullptr);
}

TEST_F(MoneyFeedback, ASecondBubbleReplacesTheFirstAndZeroPopTimeShowsItAtOnce) {
  Step();
  player->StartRoutine(player->ShowProfitBubbleAndFade(1, 0.1f, "$3\nProfit", 1));
  // Leaves the first bubble in its hold, so it is still on show when the second one starts.
  Step(20);
  player->StartRoutine(player->ShowProfitBubbleAndFade(1, 0, "$5\nProfit", 1));
  Step();
  // The budget label is a Text, so a search for TextMesh finds bubbles only, and a count of one
  // means that the first is gone.
  auto bubbles = world.FindObjectsOfType<TextMesh>();
  ASSERT_EQ(bubbles.size(), 1u);
  EXPECT_EQ(bubbles[0]->text, "$5\nProfit");
  EXPECT_EQ(bubbles[0]->transform().parent()->localScale(), Vec3(1, 1, 1));
}

}  // namespace
