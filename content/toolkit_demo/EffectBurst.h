// EffectBurst: the motion of the "Main/Effect" tree over its one-second life: the flash
// swells and vanishes, the shards fly out, spin and shrink, all in the root's colour.
#pragma once
#include "engine/scene/Component.h"

namespace toolkit_demo {

class EffectBurst : public engine::Behaviour {
 public:
  float flashSize = 0.9f;   // the flash's largest diameter, metres
  float flashTime = 0.35f;  // seconds from start to gone
  float shardReach = 1.3f;  // how far the shards fly, metres
  float shardTime = 0.5f;   // seconds to get there
  float shardSize = 0.22f;  // the shards' starting edge, metres
  float life = 1.0f;        // seconds until the shards are gone

  void Update() override;

 private:
  float age_ = 0;
};

}  // namespace toolkit_demo
