// Buying at stalls: fruit taken one at a time while the budget allows, one payment for
// them, the road held still meanwhile, the money flown to the seller, and two stalls
// at once each paid for its own fruit at its own price, exactly once.
#include <map>
#include <set>

#include "tests/game/trade/TradeFixture.h"

using engine::Entity;

namespace {

class StallTrade : public TradeScene {
 protected:
  // Steps frames until the holder carries `count` fruit; the frame count, or -1.
  int StepUntilHolding(int count, int maxFrames = 600) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
      game.Step();
      if (holder().childCount() >= count) return frame;
    }
    return -1;
  }
};

TEST_F(StallTrade, BudgetOf25AtSixFruitOf10TakesTwoAndPays20) {
  trades->time = 0.5f;
  budget() = 25;
  Entity& stall = MakeStall({0.5f, 0, 0}, 6, 10);
  int first = StepUntilHolding(1);
  ASSERT_GT(first, 0);
  EXPECT_FALSE(road->isMoving) << "the road stops at the first fruit";
  EXPECT_TRUE(stall.GetComponent<Languu>()->isBought);
  EXPECT_EQ(budget(), 25) << "nothing is paid while another fruit is affordable";
  int gap = StepUntilHolding(2);
  ASSERT_GT(gap, 0);
  // The second fruit comes `time` seconds later (counted in 0.02 s physics steps).
  EXPECT_NEAR(gap / 60.0f, 0.5f, 0.06f);
  EXPECT_EQ(budget(), 5) << "paid in the step of the second fruit";
  EXPECT_EQ(MoneyLabels(), std::vector<std::string>{"-$20"});
  EXPECT_EQ(trades->allDollars[0]->transform().parent(), &stall.transform());
  game.Step(300);
  EXPECT_EQ(holder().childCount(), 2) << "the third fruit is never affordable";
  EXPECT_EQ(budget(), 5);
  EXPECT_FALSE(trades->allDollars[0]) << "the money item is gone once it reached the seller";
  EXPECT_TRUE(road->isMoving) << "the road moves on after the wait";
}

TEST_F(StallTrade, TakenFruitBecomesAStackedBodyOfTheHolder) {
  trades->time = 0.1f;
  budget() = 100;
  MakeStall({0.5f, 0, 0}, 1, 10);
  ASSERT_GT(StepUntilHolding(1), 0);
  game.Step();
  Entity& fruit = holder().GetChild(0)->entity();
  EXPECT_EQ(fruit.tag, "Untagged");
  EXPECT_FALSE(fruit.GetComponent<engine::BoxCollider>()->isTrigger);
  ASSERT_NE(fruit.GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_EQ(fruit.GetComponent<engine::Rigidbody>()->constraints, engine::RigidbodyConstraints::FreezeAll);
  EXPECT_EQ(budget(), 90);
}

TEST_F(StallTrade, BudgetExactlyCoveringTheStallTakesAllAndEndsAtZero) {
  trades->time = 0.1f;
  budget() = 30;
  MakeStall({0.5f, 0, 0}, 3, 10);
  ASSERT_GT(StepUntilHolding(3), 0);
  game.Step(5);
  EXPECT_EQ(budget(), 0);
  EXPECT_EQ(MoneyLabels(), std::vector<std::string>{"-$30"});
  EXPECT_TRUE(A::IsPlaying()) << "a budget of 0 is no game over";
}

TEST_F(StallTrade, UnaffordableStallIsPassedWithoutStopping) {
  trades->time = 0.1f;
  budget() = 5;
  MakeStall({0.5f, 0, 0}, 3, 10);
  game.Step(60);
  EXPECT_EQ(holder().childCount(), 0);
  EXPECT_TRUE(road->isMoving);
  EXPECT_EQ(budget(), 5);
  EXPECT_TRUE(trades->allDollars.empty());
}

TEST_F(StallTrade, LeavingBeforePayingPaysOnExitOnce) {
  trades->time = 0.5f;
  budget() = 100;
  Entity& stall = MakeStall({0.5f, 0, 0}, 6, 10);
  ASSERT_GT(StepUntilHolding(1), 0);
  ASSERT_EQ(budget(), 100);
  SendAway(stall);
  game.Step(3);
  EXPECT_EQ(budget(), 90);
  EXPECT_EQ(trades->allDollars.size(), 1u);
  EXPECT_EQ(MoneyLabels(), std::vector<std::string>{"-$10"});
  EXPECT_TRUE(trades->fruitPrices.empty());
  EXPECT_FALSE(stall.GetComponent<Languu>()->isBought);
  game.Step(200);
  EXPECT_EQ(budget(), 90) << "the exit settled the count: nothing is paid again";
  EXPECT_EQ(trades->allDollars.size(), 1u);
}

// Two stalls inside at once (the second touched while still at the first): each
// fruit is paid to the stall it came from at that stall's price, the budget never
// goes below zero, and leaving both pays nothing more. Dear stall first and cheap
// stall first: paying all at the first price used to take the budget below zero.
struct TwoStallCase {
  const char* name;
  int firstPrice, secondPrice, budget;
};
void PrintTo(const TwoStallCase& c, std::ostream* os) { *os << c.name; }

class TwoStalls : public StallTrade, public ::testing::WithParamInterface<TwoStallCase> {
 protected:
  static int FruitLeft(Entity& stall) {
    int n = 0;
    for (Fruit* f : stall.GetComponentsInChildren<Fruit>()) n += f != nullptr;
    return n;
  }
};

TEST_P(TwoStalls, EachFruitIsPaidToItsStallAtItsPrice) {
  const TwoStallCase& c = GetParam();
  trades->time = 0.2f;
  budget() = c.budget;
  Entity& first = MakeStall({0.6f, 0, 0}, 3, c.firstPrice);
  Entity& second = MakeStall({30, 0, 0}, 3, c.secondPrice);
  ASSERT_GT(StepUntilHolding(1), 0);
  second.transform().SetPosition({-0.6f, 0, 0});
  std::map<const engine::Transform*, int> paidTo;  // money item labels, by the stall they went to
  std::set<const Entity*> seen;
  int lowest = budget();
  for (int frame = 0; frame < 400; ++frame) {
    game.Step();
    lowest = std::min(lowest, budget());
    for (auto& item : trades->allDollars)
      if (item && seen.insert(item.Get()).second)
        paidTo[item->transform().parent()] +=
            std::stoi(item->GetComponentInChildren<engine::TextMesh>()->text.substr(2));
  }
  const int fromFirst = 3 - FruitLeft(first), fromSecond = 3 - FruitLeft(second);
  EXPECT_GT(fromFirst, 0);
  EXPECT_GT(fromSecond, 0) << "the second stall sells too";
  EXPECT_EQ(holder().childCount(), fromFirst + fromSecond);
  EXPECT_GE(lowest, 0) << "buying never takes the budget below zero";
  EXPECT_EQ(paidTo[&first.transform()], fromFirst * c.firstPrice);
  EXPECT_EQ(paidTo[&second.transform()], fromSecond * c.secondPrice);
  EXPECT_EQ(budget(), c.budget - fromFirst * c.firstPrice - fromSecond * c.secondPrice);
  EXPECT_TRUE(trades->fruitPrices.empty()) << "nothing is left owed";
  EXPECT_TRUE(A::IsPlaying()) << "no game over with money in hand";
  const int before = budget();
  SendAway(first);
  game.Step(3);
  SendAway(second);
  game.Step(200);
  EXPECT_EQ(budget(), before) << "leaving both stalls pays nothing more";
  EXPECT_EQ(trades->counter, 0);
  EXPECT_TRUE(road->isMoving);
}

INSTANTIATE_TEST_SUITE_P(StallTrade, TwoStalls,
                         ::testing::Values(TwoStallCase{"DearThenCheap", 30, 5, 100},
                                           TwoStallCase{"CheapThenDear", 5, 30, 100},
                                           TwoStallCase{"EvenPrices", 10, 10, 45}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same pair, left while fruit are still unpaid: what each exit pays adds up to
// every fruit taken, once.
TEST_F(StallTrade, TwoStallsLeftMidPurchaseStillPayEachFruitOnce) {
  trades->time = 0.3f;
  budget() = 200;
  Entity& a = MakeStall({0.6f, 0, 0}, 6, 10);
  Entity& b = MakeStall({-0.6f, 0, 0}, 6, 10);
  ASSERT_GT(StepUntilHolding(3), 0);
  SendAway(a);
  game.Step(40);
  SendAway(b);
  game.Step(100);
  int taken = holder().childCount();
  EXPECT_GE(taken, 3);
  EXPECT_EQ(budget(), 200 - 10 * taken);
  EXPECT_EQ(trades->counter, 0);
}

}  // namespace
