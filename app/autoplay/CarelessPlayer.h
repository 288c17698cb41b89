// The careless player, for comparison with the careful one: it drags the character to
// a random place across the road every second or so, whatever stands there.
#pragma once
#include <cstdint>

#include "engine/core/Random.h"

class CarelessPlayer {
 public:
  explicit CarelessPlayer(uint64_t seed) : rng_(seed) {}
  // The lane (world x) to steer to this frame.
  float Lane();

 private:
  engine::Rng rng_;  // its own, so its whims leave the game's random draws alone
  float lane_ = 0;
  int framesLeft_ = 0;
};
