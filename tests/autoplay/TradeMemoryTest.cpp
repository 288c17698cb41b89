// The autoplayer's memory of its trades, from frame-to-frame changes it sees.
#include <gtest/gtest.h>

#include "app/autoplay/TradeMemory.h"
#include "tests/autoplay/Sights.h"

namespace {
// The character at the right side, touching a $`price` stall.
Sight AtStall(int held, int price) { return SightBuilder(held, 100, 1.5f).Stall(+1, 0.5f, price); }
}  // namespace

TEST(TradeMemory, FruitTakenAtAStallCarriesThatStallsPrice) {
  TradeMemory m;
  m.Update(AtStall(0, 9));
  m.Update(AtStall(2, 9));
  m.Update(AtStall(3, 9));
  m.Update(SightBuilder(3).Stall(+1, 30, 7));  // moved on; a cheaper stall in sight
  m.Update(SightBuilder(5, 100, 1.5f).Stall(+1, 0.2f, 7));
  EXPECT_EQ(m.bought(), 5);
  EXPECT_EQ(m.paid(), (std::vector<int>{9, 9, 9, 7, 7}));
}

TEST(TradeMemory, FruitLeavesFromTheTopAndBuyersHandsCountAsSold) {
  TradeMemory m;
  m.Update(AtStall(0, 9));
  m.Update(AtStall(2, 9));
  m.Update(SightBuilder(2, 100, 1.5f).Stall(+1, 1, 8));
  m.Update(SightBuilder(4, 100, 1.5f).Stall(+1, 1, 8));
  SightBuilder served(1, 100, -1.5f);
  served.Buyer(-1, 0.5f, 14, 0).s.buyers[0].inHands = 3;
  m.Update(served);
  m.Update(served);  // the same fruit seen again is not sold twice
  EXPECT_EQ(m.sold(), 3);
  EXPECT_EQ(m.paid(), (std::vector<int>{9}));
}

TEST(TradeMemory, EachBuyerReadOnceAddsToTheExperienceAndALevelStartKeepsIt) {
  TradeMemory m;
  const double before = m.buyers().count;
  SightBuilder road;
  road.Buyer(+1, 40, 20, 4).Buyer(-1, 42, 16, 2);
  m.Update(road);
  m.Update(road);
  EXPECT_EQ(m.buyers().count, before + 2);
  m.StartLevel();
  EXPECT_EQ(m.buyers().count, before + 2);
  EXPECT_EQ(m.bought(), 0);
  EXPECT_GT(m.buyers().meanPrice(), 12);
}
