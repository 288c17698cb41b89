// FpsCounter: counts frames and their scaled durations, and about once a second writes
// the frames of the last second into its FormatTxt. Stalls while the time scale is 0.
#pragma once
#include "engine/scene/Object.h"
#include "game/core/MB.h"
#include "game/ui/FormatTxt.h"

class FpsCounter : public MB {
 public:
  engine::Ref<FormatTxt> fps;
  int n = 0;     // frames counted
  float dt = 0;  // seconds counted

  void Update() override;
};
