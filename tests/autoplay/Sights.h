// Hand-made sights for the autoplayer's decision tests: a character at the road's
// middle and traders placed by side (+1 right, -1 left) and distance ahead.
#pragma once
#include "app/autoplay/Sight.h"

struct SightBuilder {
  Sight s;
  int nextId = 1;

  explicit SightBuilder(int held = 0, int budget = 100, float x = 0) {
    s.character = true;
    s.x = x;
    s.held = held;
    s.budget = budget;
  }
  SightBuilder& Stall(int side, float ahead, int price, int fruit = 6) {
    s.stalls.push_back({nextId++, side * 3.4f, ahead, price, fruit});
    return *this;
  }
  SightBuilder& Buyer(int side, float ahead, int price, int wants) {
    s.buyers.push_back({nextId++, side * 3.4f, ahead, price, wants, 0});
    return *this;
  }
  SightBuilder& Walker(float x, float ahead, int id = 1000) {
    s.walkers.push_back({id, x, ahead});
    return *this;
  }
  operator const Sight&() const { return s; }
};
