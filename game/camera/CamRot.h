// CamRot: turns its entity to the main camera's world rotation every frame, so a
// label on it always faces the viewer.
#pragma once
#include "game/core/MB.h"

class CamRot : public MB {
 public:
  void Update() override;
};
