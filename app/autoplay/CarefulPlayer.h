// The careful trader's choice of where to stand on the road, from what it sees and
// remembers: on a buying stretch, the cheapest stall of each row for as much fruit as
// the better-paying buyers ahead will take (and the budget allows); on a selling
// stretch, the buyers that bring in the most for the fruit it carries, only above
// what it paid; clear of walkers while it carries fruit. Lanes are world x.
#pragma once
#include "app/autoplay/Sight.h"
#include "app/autoplay/TradeMemory.h"
#include "app/autoplay/WalkerWatch.h"

class CarefulPlayer {
 public:
  float Lane(const Sight& sight, const TradeMemory& memory);
  void StartLevel();

 private:
  float BuyingLane(const Sight& sight, const TradeMemory& memory);
  float SellingLane(const Sight& sight, const TradeMemory& memory) const;
  int Budget(const Sight& sight);

  WalkerWatch walkers_;
  // Fruit taken at the stall being visited, not yet paid for (the label shows the
  // budget before the payment).
  int stallId_ = 0, heldOnArrival_ = 0, budgetOnArrival_ = 0;
  int lastBudget_ = 0;
};

// Half the road a character can use either side of the middle.
inline constexpr float kSideLane = 1.5f;
