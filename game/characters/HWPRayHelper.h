// HWPRayHelper: reveals markers set to show only while looked at: a ray along its
// entity's forward axis shows the marker it hits and hides it again when it hits nothing.
#pragma once
#include "game/characters/HWP.h"
#include "game/core/MB.h"

class HWPRayHelper : public MB {
 public:
  float DistanceCheck = 50;  // ray length, world units

  void Update() override;

 private:
  engine::Ref<HWP> cacheHud;
};
