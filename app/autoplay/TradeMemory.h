// What the autoplayer remembers of its own trading, from what it saw frame by frame:
// the price it paid for each fruit it carries (the stack's order, top last), the
// fruit bought and sold this level, and the buyers met so far (its experience of
// what buyers pay and want, for the stretches it cannot read yet).
#pragma once
#include <map>
#include <vector>

#include "app/autoplay/Sight.h"

// Touching distances along the road between the character and a trader's centre.
inline constexpr float kStallReach = 3.1f;
inline constexpr float kBuyerReach = 2.1f;
// Sideways, the character touches a trader once it is this far from the middle.
inline constexpr float kTouchX = 0.6f;

// The stall the character stands at (touching it), if any.
const SeenStall* StallAt(const Sight& sight);

struct BuyerExperience {
  double priceSum = 36, wantSum = 6, count = 3;  // a first guess: three buyers, $12 for two fruit
  double meanPrice() const { return priceSum / count; }
  double meanWant() const { return wantSum / count; }
};

class TradeMemory {
 public:
  // Compares this frame's sight with the last one's.
  void Update(const Sight& sight);
  // Forgets the level (the fruit, the counts) but keeps the experience of buyers.
  void StartLevel();

  const std::vector<int>& paid() const { return paid_; }
  int bought() const { return bought_; }
  int sold() const { return sold_; }
  const BuyerExperience& buyers() const { return experience_; }

 private:
  std::vector<int> paid_;
  int bought_ = 0, sold_ = 0;
  int lastHeld_ = 0;
  int lastPrice_ = 0;
  std::map<int, int> handsSeen_;  // buyer -> fruit seen in its hands
  std::map<int, bool> buyersMet_;
  BuyerExperience experience_;
};
