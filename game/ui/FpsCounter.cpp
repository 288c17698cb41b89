// Frame-rate label: frames counted until about a second of scaled time has passed.
#include "game/ui/FpsCounter.h"

void FpsCounter::Update() {
  dt += DT();
  n += 1;
  if (dt < 0.999f) return;
  if (FormatTxt* label = fps.Get()) label->Data(static_cast<float>(n));
  n = 0;
  dt = 0;
}
