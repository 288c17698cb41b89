// The autoplayer's memory: fruit in and out of its arms, fruit in buyers' hands, and
// the buyers' prices and wants it has read.
#include "app/autoplay/TradeMemory.h"

#include <cmath>

const SeenStall* StallAt(const Sight& sight) {
  for (const SeenStall& s : sight.stalls)
    if (std::fabs(s.ahead) < kStallReach && (s.x > 0) == (sight.x > 0) && std::fabs(sight.x) > kTouchX) return &s;
  return nullptr;
}

void TradeMemory::StartLevel() {
  paid_.clear();
  bought_ = sold_ = lastHeld_ = lastPrice_ = 0;
  handsSeen_.clear();
  buyersMet_.clear();
}

void TradeMemory::Update(const Sight& sight) {
  if (!sight.character) return;
  if (const SeenStall* stall = StallAt(sight); stall && stall->price) lastPrice_ = *stall->price;
  for (int n = sight.held - lastHeld_; n > 0; --n, ++bought_) paid_.push_back(lastPrice_);
  // Fruit leaves from the top of the stack, to a buyer or knocked off by a walker.
  for (int n = lastHeld_ - sight.held; n > 0 && !paid_.empty(); --n) paid_.pop_back();
  lastHeld_ = sight.held;
  for (const SeenBuyer& b : sight.buyers) {
    int& seen = handsSeen_[b.id];
    if (b.inHands > seen) sold_ += b.inHands - seen;
    seen = b.inHands;
    if (b.price && b.inHands == 0 && !buyersMet_[b.id]) {
      buyersMet_[b.id] = true;
      experience_.priceSum += *b.price;
      experience_.wantSum += b.wants;
      experience_.count += 1;
    }
  }
}
