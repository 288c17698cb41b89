// Keeping an eye on the walkers crossing the road: how fast each drifts sideways as
// the road brings it closer, where it will be when it reaches the character, and
// which lanes that blocks. Units: world units; drift per unit of road travel.
#pragma once
#include <map>

#include "app/autoplay/Sight.h"

class WalkerWatch {
 public:
  // Learns from the change since the last frame's sight.
  void Update(const Sight& sight);
  void Forget() { walkers_.clear(); }
  // Whether a character moving from its place to `lane` would meet a walker.
  bool Blocked(const Sight& sight, float lane) const;
  // The lane nearest to `wanted` that no walker blocks; the character's own place
  // when every lane is blocked.
  float SafeLane(const Sight& sight, float wanted) const;

 private:
  struct Track {
    float x = 0, ahead = 0;
    float drift = 0;  // sideways per unit the road has come closer
    bool measured = false;
  };
  float PredictX(const SeenWalker& w) const;
  std::map<int, Track> walkers_;
};
