// Random lanes held for a random third of a second to a second and a half.
#include "app/autoplay/CarelessPlayer.h"

#include "app/autoplay/CarefulPlayer.h"

float CarelessPlayer::Lane() {
  if (--framesLeft_ <= 0) {
    lane_ = (rng_.NextFloat() * 2 - 1) * kSideLane;
    framesLeft_ = 20 + rng_.Next(70);
  }
  return lane_;
}
