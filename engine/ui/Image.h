// An image on the canvas: a sprite (null draws a plain rectangle) tinted by its colour.
// A Filled image shows only fillAmount (0...1) of itself: Horizontal from the left
// (fillOrigin 0) or right (1), Vertical from the bottom (0) or top (1), Radial360
// sweeping from the top, clockwise unless fillClockwise is false.
#pragma once
#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;  // read clamped to 0...1 (NaN as 0)
};

// The part of a Filled image's rectangle that shows, in its normalised coordinates
// (0...1 from the lower left). For Radial360 it is the whole rectangle; the sweep is
// described by RadialFillSweep.
Rect LinearFillPart(FillMethod method, int fillOrigin, float fillAmount);
// The clamped amount the drawing uses.
float ClampedFillAmount(float fillAmount);

// A radial sweep as quarter sectors of the rectangle (quarter 0 is the upper right for
// a clockwise sweep from the top, 1 the lower right, ...): `fullQuarters` are wholly
// shown, then `partialQuarter` shows `partialDegrees` (0...90) of its sweep.
struct RadialSweep {
  int fullQuarters = 0;
  int partialQuarter = -1;  // -1: none
  float partialDegrees = 0;
};
RadialSweep RadialFillSweep(float fillAmount);

}  // namespace engine
