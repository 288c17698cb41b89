// Selling to buyers: the top fruit handed over, the profit counted per fruit, one
// money item that credits on arrival, the profit bubble on leaving; buyers wanting
// nothing; the buyer's own bubble, wanted-fruit row and green circles.
#include "engine/render/Renderers.h"
#include "engine/scene/Registry.h"
#include "game/run/Dollar.h"
#include "tests/game/trade/TradeFixture.h"

using engine::Entity;
using engine::Vec3;

namespace {

// The tests put a template buyer beside a character already holding fruit bought at 10, so the
// sale starts from the buyer's volume alone and no stall is needed. Profit in every test is
// therefore the buyer's price minus 10, times the fruit handed over.
class BuyerTrade : public TradeScene {
 protected:
  // A real buyer template next to the character, price and quantity set before its
  // first frame as the road does.
  Buyer& PlaceBuyer(int price, int amount, Vec3 at = {2.0f, 0, 0}) {
    const engine::Template* kind = engine::Templates::Find(std::string(trade::kBuyerFolder) + "/Grocer");
    EXPECT_NE(kind, nullptr);
    Entity& e = world().Instantiate(*kind);
    e.transform().SetPosition(at);
    Buyer& b = *e.GetComponent<Buyer>();
    b.buyPrice = price;
    b.buyAmount = amount;
    return b;
  }
  // Sold fruit is reparented here from the player's holder, so this child count is the number the
  // buyer has taken, in the order it was taken.
  engine::Transform& HandsOf(Buyer& b) { return *b.transform().Find("MeshCont/man2animation/FruitHolder/FruitParent"); }
};

// Five fruit bought at 10 meet a buyer paying 14 for three: the payment is 3 * 14 = 42, the profit
// 3 * (14 - 10) = 12, and the budget ends at 50 + 42 = 92.
TEST_F(BuyerTrade, WantingThreeOfFiveAt14TakesTheTopThreeAndPays42OnArrival) {
  Carry(5, 10);
  budget() = 50;
  Buyer& buyer = PlaceBuyer(14, 3);
  game.Step(3);
  engine::Transform& hands = HandsOf(buyer);
  ASSERT_EQ(hands.childCount(), 3);
  // Carry names the fruit F0 to F4 from the bottom up, so F4, F3 and F2 change hands and F0 and F1
  // stay.
  EXPECT_EQ(hands.GetChild(0)->entity().name, "F4") << "the top of the stack goes first";
  EXPECT_EQ(hands.GetChild(2)->entity().name, "F2");
  ASSERT_EQ(holder().childCount(), 2);
  EXPECT_EQ(holder().GetChild(1)->entity().name, "F1");
  EXPECT_EQ(buyer.profit, 12);
  // The wanted amount counts down with each fruit handed over, 3 to 0 here.
  EXPECT_EQ(buyer.buyAmount, 0);
  EXPECT_FALSE(road->isMoving);

  // -1 means "not seen yet". The loop ends at the credit or after 150 frames, which is 2.5 s.
  int paidAt = -1, creditedAt = -1;
  for (int frame = 1; frame <= 150 && creditedAt < 0; ++frame) {
    game.Step();
    if (paidAt < 0 && !trades->allDollars.empty()) {
      paidAt = frame;
      EXPECT_EQ(MoneyLabels(), std::vector<std::string>{"+$42"});
      auto* money = trades->allDollars[0]->GetComponent<Dollar>();
      ASSERT_NE(money, nullptr);
      EXPECT_EQ(money->price, 42);
      EXPECT_EQ(budget(), 50) << "nothing is credited before the item arrives";
    }
    // Tested after the money item, so a credit with no item before it would leave paidAt at -1 and
    // fail the check that follows the loop.
    if (budget() != 50) creditedAt = frame;
  }
  // Stops the test here if no payment was seen, because the checks below index the first money
  // item.
  ASSERT_GT(paidAt, 0);
  // The buyer takes the fruit in 0.3 s, then pays; the item flies for 0.5 s.
  EXPECT_GE(paidAt, 15);
  // 0.5 s at 60 frames a second is 30 frames. A credit that never came leaves creditedAt at -1,
  // which fails here as well.
  EXPECT_GE(creditedAt - paidAt, 30);
  EXPECT_EQ(trades->allDollars.size(), 1u);
  EXPECT_EQ(budget(), 92) << "credited once, when the money item arrives";
  // The list keeps its entry after the item is destroyed: the size stays 1 while the handle itself
  // turns empty.
  EXPECT_FALSE(trades->allDollars[0]);

  EXPECT_EQ(world().Find("ProfitBubbleContainer"), nullptr) << "the bubble waits for the player to leave";
  SendAway(buyer.entity());
  game.Step(2);
  Entity* bubble = world().Find("ProfitBubbleContainer");
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->transform().parent(), player->transform().Find("ProfitBubblePos"));
  EXPECT_EQ(bubble->GetComponentInChildren<engine::TextMesh>()->text, "$12\nProfit");
  EXPECT_TRUE(road->isMoving);
  game.Step(120);
  EXPECT_EQ(world().Find("ProfitBubbleContainer"), nullptr) << "gone after its wait and fade";
  // Checked again after the exit and the bubble, to show that leaving credits nothing a second
  // time.
  EXPECT_EQ(budget(), 92);
}

TEST_F(BuyerTrade, BuyerWantingNothingTakesNothingAndKeepsTheRoadMoving) {
  Carry(3, 10);
  Buyer& buyer = PlaceBuyer(14, 0);
  game.Step(60);
  EXPECT_EQ(holder().childCount(), 3);
  EXPECT_TRUE(road->isMoving);
  EXPECT_TRUE(trades->allDollars.empty());
  EXPECT_FALSE(buyer.transform().Find("MeshCont/SpeechBubbleCont")->entity().activeSelf())
      << "its bubble fades as soon as the player is near";
}

TEST_F(BuyerTrade, SaleAtALossShowsNoBubble) {
  Carry(2, 10);
  Buyer& buyer = PlaceBuyer(8, 2);
  // 40 frames fall between two events: payment comes after about 0.3 s (18 frames) and the item
  // then flies for 0.5 s (30 frames). The label must be read while the item still exists, since
  // MoneyLabels skips items that are gone.
  game.Step(40);
  // Two fruit bought at 10 and sold at 8 give 2 * (8 - 10) = -4, while the payment is still the
  // full 2 * 8 = 16.
  EXPECT_EQ(buyer.profit, -4);
  SendAway(buyer.entity());
  game.Step(3);
  EXPECT_EQ(world().Find("ProfitBubbleContainer"), nullptr);
  EXPECT_EQ(MoneyLabels(), std::vector<std::string>{"+$16"});
}

TEST_F(BuyerTrade, CarryingFewerThanWantedHandsOverAllAndMarksThoseGreen) {
  Carry(2, 10);
  Buyer& buyer = PlaceBuyer(12, 3);
  game.Step(40);
  EXPECT_EQ(holder().childCount(), 0);
  EXPECT_EQ(buyer.buyAmount, 1);
  engine::Transform& row = *buyer.fruitPos->transform().parent()->Find("FruitPos");
  // The row keeps the three places it was built with although buyAmount has dropped to 1; a sale
  // recolours places and removes none.
  ASSERT_EQ(row.childCount(), 3);
  auto sprite = [&](int i) { return row.GetChild(i)->entity().GetComponent<engine::SpriteRenderer>()->sprite; };
  EXPECT_EQ(sprite(0), buyer.greenCircle);
  EXPECT_EQ(sprite(1), buyer.greenCircle);
  EXPECT_NE(sprite(2), buyer.greenCircle) << "the third is still wanted";
}

// Sprites stand 0.75 apart and centred on zero, so the first of n is at -(n - 1) * 0.375: for four
// that is -1.125, and a single one sits at 0.
TEST_F(BuyerTrade, BubbleShowsThePriceAndARowOfWantedFruit) {
  struct Case {
    int amount;
    std::vector<float> xs;  // the sprites' x in the row holder
  };
  for (const Case& c : {Case{1, {0}}, Case{4, {-1.125f, -0.375f, 0.375f, 1.125f}}, Case{0, {}}}) {
    // At x = 20 the buyer is out of the character's reach, so no sale or fading bubble disturbs
    // what is read. Each case needs a new buyer because the amount has to be set before its first
    // frame.
    Buyer& buyer = PlaceBuyer(13, c.amount, {20, 0, 0});
    game.Step();
    EXPECT_EQ(buyer.priceText->text, "$13");
    EXPECT_EQ(buyer.priceText->color, engine::Color::Bytes(0, 100, 0));
    ASSERT_EQ(buyer.fruitPos->transform().childCount(), static_cast<int>(c.xs.size())) << c.amount;
    for (size_t i = 0; i < c.xs.size(); ++i)
      EXPECT_NEAR(buyer.fruitPos->transform().GetChild(static_cast<int>(i))->localPosition().x, c.xs[i], 1e-4f)
          << c.amount << " #" << i;
    if (c.amount != 0) {
      EXPECT_EQ(buyer.fruitPos->transform().localPosition(), Vec3(0, 1, -0.3f));
    }
    world().Destroy(buyer.entity());
    game.Step();
  }
}

}  // namespace
