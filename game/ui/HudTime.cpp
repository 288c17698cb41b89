// Countdown label: seconds as mm:ss.
#include "game/ui/HudTime.h"

#include "game/core/A.h"

void HudTime::Data(float data) {
  if (engine::Text* t = txt.Get()) t->text = A::TimeStr(data);
}
