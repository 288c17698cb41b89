// The geometry of filled and sliced images, independent of drawing.
#include "engine/ui/Image.h"

#include <cmath>

namespace engine {

// Turns fill amounts and sprite borders into fractions of a rectangle and sectors of a sweep,
// touching no widget. Linear and radial fills share one clamp, so both treat NaN as empty and
// out-of-range amounts alike. Slicing is separate and handles one axis per call.
float ClampedFillAmount(float amount) { return std::isnan(amount) ? 0 : Clamp01(amount); }

Rect LinearFillPart(FillMethod method, int origin, float amount) {
  float a = ClampedFillAmount(amount);
  switch (method) {
    case FillMethod::Horizontal:
      return origin == 1 ? Rect(1 - a, 0, a, 1) : Rect(0, 0, a, 1);
    case FillMethod::Vertical:
      return origin == 1 ? Rect(0, 1 - a, 1, a) : Rect(0, 0, 1, a);
    case FillMethod::Radial360:
      break;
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
  // An amount of 0.3 is 108 degrees: one full quarter, then 18 degrees of quarter 1.
  float rest = degrees - s.fullQuarters * 90.0f;
  if (rest > 1e-4f) {
    s.partialQuarter = s.fullQuarters;
    s.partialDegrees = rest;
  }
  return s;
}

SliceAxis SliceAlong(float size, float scale, float spriteSize, float borderLow, float borderHigh) {
  SliceAxis axis;
  if (!(size > 0) || !(spriteSize > 0)) return axis;
  float low = std::fmax(borderLow, 0.0f), high = std::fmax(borderHigh, 0.0f);
  float shown = (low + high) * scale;
  // Size 30, scale 1 and borders 20 and 40 give fit 0.5; both cuts meet at 1/3.
  float fit = shown > size ? size / shown : 1.0f;
  axis.at[1] = low * scale * fit / size;
  axis.at[2] = 1 - high * scale * fit / size;
  axis.uv[1] = std::fmin(low / spriteSize, 1.0f);
  axis.uv[2] = std::fmax(1 - high / spriteSize, axis.uv[1]);
  return axis;
}

}  // namespace engine
