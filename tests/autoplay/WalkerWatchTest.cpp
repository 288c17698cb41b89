// Where walkers will be when the road brings them to the character.
#include <gtest/gtest.h>

#include "app/autoplay/WalkerWatch.h"
#include "tests/autoplay/Sights.h"

TEST(WalkerWatch, LearnsEachWalkersDriftAsTheRoadMoves) {
  WalkerWatch w;
  w.Update(SightBuilder().Walker(-6, 21));
  Sight now = SightBuilder().Walker(-5.8f, 20);  // 0.2 sideways for every unit closer
  w.Update(now);
  w.Update(now);                       // the road stopped: nothing to learn, the drift stays
  EXPECT_TRUE(w.Blocked(now, -1.5f));  // it will be at -1.8 when it arrives
  EXPECT_FALSE(w.Blocked(now, 1.5f));
  EXPECT_EQ(w.SafeLane(now, -1.5f), 0.0f);  // -0.75 would still meet it
}

TEST(WalkerWatch, WalkersThatHavePassedOrAreFarAwayBlockNothing) {
  WalkerWatch w;
  for (float ahead : {-2.0f, 30.0f}) {
    Sight s = SightBuilder().Walker(1.5f, ahead);
    w.Update(s);
    EXPECT_FALSE(w.Blocked(s, 1.5f)) << ahead;
  }
}

TEST(WalkerWatch, NeverCrossesTheWayOfAWalkerAboutToArrive) {
  WalkerWatch w;
  Sight s = SightBuilder(1, 100, -1.5f).Walker(0, 2);
  w.Update(s);
  EXPECT_TRUE(w.Blocked(s, 1.5f));    // would run through it
  EXPECT_FALSE(w.Blocked(s, -1.5f));  // staying put is safe
  EXPECT_EQ(w.SafeLane(s, 1.5f), -1.5f);
}
