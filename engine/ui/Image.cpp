// The geometry of filled images, independent of drawing.
#include "engine/ui/Image.h"

#include <cmath>

namespace engine {

float ClampedFillAmount(float amount) { return std::isnan(amount) ? 0 : Clamp01(amount); }

Rect LinearFillPart(FillMethod method, int origin, float amount) {
  float a = ClampedFillAmount(amount);
  switch (method) {
    case FillMethod::Horizontal: return origin == 1 ? Rect(1 - a, 0, a, 1) : Rect(0, 0, a, 1);
    case FillMethod::Vertical: return origin == 1 ? Rect(0, 1 - a, 1, a) : Rect(0, 0, 1, a);
    case FillMethod::Radial360: break;
  }
  return Rect(0, 0, 1, 1);
}

RadialSweep RadialFillSweep(float amount) {
  float degrees = ClampedFillAmount(amount) * 360;
  RadialSweep s;
  s.fullQuarters = static_cast<int>(degrees / 90);
  if (s.fullQuarters >= 4) {
    s.fullQuarters = 4;
    return s;
  }
  float rest = degrees - s.fullQuarters * 90.0f;
  if (rest > 1e-4f) {
    s.partialQuarter = s.fullQuarters;
    s.partialDegrees = rest;
  }
  return s;
}

}  // namespace engine
