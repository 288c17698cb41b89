// An image on the canvas: a sprite (null draws a plain rectangle) tinted by its colour.
// A Sliced image keeps the sprite's border (one sprite pixel a canvas unit) at its size
// and stretches only the middle, so a small picture serves a panel of any size.
// A Filled image shows only fillAmount (0...1) of itself: Horizontal from the left
// (fillOrigin 0) or right (1), Vertical from the bottom (0) or top (1), Radial360
// sweeping from the top, clockwise unless fillClockwise is false.
#pragma once
#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled, Sliced };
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

// One axis of a Sliced image: the cuts between its three spans, as fractions (0...1) of
// the widget's size on the screen (`at`) and of the sprite's rect (`uv`). Borders that
// do not fit into the widget shrink in proportion, so the spans never overlap.
struct SliceAxis {
  float at[4] = {0, 0, 1, 1};
  float uv[4] = {0, 0, 1, 1};
};
// `size` in pixels on the screen, `scale` pixels per canvas unit, `spriteSize` and the
// two borders in sprite pixels.
SliceAxis SliceAlong(float size, float scale, float spriteSize, float borderLow, float borderHigh);

}  // namespace engine
