// The careful trader's choice of lane from what it sees. A buying stretch is judged
// against the three buyer rows that follow it; +1.5 is the right side, -1.5 the left.
#include <gtest/gtest.h>

#include "app/autoplay/CarefulPlayer.h"
#include "tests/autoplay/Sights.h"

namespace {

// Three buyer rows ahead of `from`, then the next stretch's stalls.
SightBuilder& SellingStretch(SightBuilder& b, float from, int price, int wants) {
  for (int row = 0; row < 3; ++row) b.Buyer(row % 2 ? -1 : +1, from + 10 * row, price, wants);
  return b.Stall(+1, from + 40, 10);
}

// A memory that has bought `prices` (bottom of the stack first) at one stall.
TradeMemory Bought(std::vector<int> prices) {
  TradeMemory m;
  int held = 0;
  for (int price : prices) {
    m.Update(SightBuilder(held, 100, 1.5f).Stall(+1, 0.5f, price));
    m.Update(SightBuilder(++held, 100, 1.5f).Stall(+1, 0.5f, price));
  }
  return m;
}

float LaneFor(const Sight& s, const TradeMemory& m = {}) {
  CarefulPlayer p;
  return p.Lane(s, m);
}

}  // namespace

TEST(CarefulBuying, GoesToTheCheaperStallOfTheRowWhenBuyersPayMore) {
  SightBuilder b;
  b.Stall(+1, 8, 11).Stall(-1, 10, 9);
  EXPECT_EQ(LaneFor(SellingStretch(b, 40, 13, 2)), -kSideLane);
}

TEST(CarefulBuying, PassesStallsWhenNoBuyerAheadPaysMore) {
  SightBuilder b;
  b.Stall(+1, 8, 11);
  EXPECT_EQ(LaneFor(SellingStretch(b, 40, 11, 3)), 0);
}

TEST(CarefulBuying, WaitsForACheaperRowWhenItCanSupplyTheBuyers) {
  SightBuilder b;
  b.Stall(+1, 8, 11).Stall(-1, 18, 8);
  EXPECT_EQ(LaneFor(SellingStretch(b, 40, 13, 2)), 0);  // six buyers' worth at $8 beats $11
  SightBuilder more;
  more.Stall(+1, 8, 11).Stall(-1, 18, 8, 2);  // only two fruit there: the rest from here
  EXPECT_EQ(LaneFor(SellingStretch(more, 40, 13, 2)), kSideLane);
}

TEST(CarefulBuying, LeavesTheStallOnceItHoldsWhatTheBuyersWillTake) {
  const int wanted = 3 * 2;
  for (int held : {wanted - 1, wanted}) {
    SightBuilder b(held, 100, kSideLane);
    b.Stall(+1, 0.5f, 9);
    EXPECT_EQ(LaneFor(SellingStretch(b, 40, 13, 2)), held < wanted ? kSideLane : 0) << held;
  }
}

TEST(CarefulBuying, StopsWhenTheBudgetCannotPay) {
  SightBuilder b(0, 8);
  b.Stall(+1, 8, 9);
  EXPECT_EQ(LaneFor(SellingStretch(b, 40, 13, 2)), 0);
}

TEST(CarefulBuying, GuessesUnseenBuyersFromThoseMetBefore) {
  SightBuilder b;
  b.Stall(-1, 8, 9);  // nothing of the selling stretch in sight yet
  EXPECT_EQ(LaneFor(b), -kSideLane);
}

TEST(CarefulSelling, GoesToTheBestPayingBuyerOfTheRow) {
  SightBuilder b(2);
  b.Buyer(+1, 6, 12, 2).Buyer(-1, 7, 15, 2).Stall(+1, 50, 10);
  EXPECT_EQ(LaneFor(b, Bought({10, 10})), -kSideLane);
}

TEST(CarefulSelling, NeverSellsBelowWhatItPaid) {
  SightBuilder b(2);
  b.Buyer(+1, 6, 9, 3).Stall(+1, 50, 10);
  EXPECT_EQ(LaneFor(b, Bought({10, 10})), 0);
}

TEST(CarefulSelling, KeepsFruitForABetterBuyerFurtherOn) {
  SightBuilder b(2);
  b.Buyer(+1, 6, 12, 2).Buyer(-1, 16, 16, 2).Stall(+1, 50, 10);
  EXPECT_EQ(LaneFor(b, Bought({10, 10})), 0);
  SightBuilder enough(4);  // fruit enough for both
  enough.Buyer(+1, 6, 12, 2).Buyer(-1, 16, 16, 2).Stall(+1, 50, 10);
  EXPECT_EQ(LaneFor(enough, Bought({10, 10, 10, 10})), kSideLane);
}

TEST(CarefulSelling, StepsAsideFromAWalkerWhileCarryingFruit) {
  SightBuilder b(2);
  b.Buyer(+1, 8, 15, 2).Stall(+1, 50, 10).Walker(2.5f, 6);  // it will reach the right side with the buyer
  EXPECT_EQ(LaneFor(b, Bought({10, 10})), 0);
  SightBuilder empty(0);  // carrying nothing, a walker can knock nothing off
  empty.Stall(+1, 8, 9).Walker(2.5f, 6);
  EXPECT_EQ(LaneFor(SellingStretch(empty, 40, 13, 2)), kSideLane);
}
