// HudTime: the HUD's countdown label, showing seconds as minutes and seconds (mm:ss).
#pragma once
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "game/core/MB.h"

class HudTime : public MB {
 public:
  engine::Ref<engine::Text> txt;

  // txt := the time as mm:ss, seconds floored.
  void Data(float data);
};
