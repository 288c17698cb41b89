// Colour conversions: HSV and 8-bit channels.
#include "engine/math/Color.h"

namespace engine {

// Converts colours between float RGB, HSV and 8-bit channels. Hue is a fraction of a full turn:
// RGBToHSV counts it in sixths and divides by 6, and HSVToRGB multiplies by 6 to find the sector
// again. Alpha does not survive the trip, as HSVToRGB sets it to 1.
void RGBToHSV(Color c, float& h, float& s, float& v) {
  float mx = std::fmax(c.r, std::fmax(c.g, c.b));
  float mn = std::fmin(c.r, std::fmin(c.g, c.b));
  float d = mx - mn;
  v = mx;
  s = mx > 0 ? d / mx : 0;
  // A grey has no hue; leaving here also keeps d = 0 out of the divisions below.
  if (d <= 0) {
    h = 0;
    return;
  }
  float hue = 0;
  if (mx == c.r)
    hue = (c.g - c.b) / d + (c.g < c.b ? 6.0f : 0.0f);
  else if (mx == c.g)
    hue = (c.b - c.r) / d + 2.0f;
  else
    hue = (c.r - c.g) / d + 4.0f;
  h = hue / 6.0f;
}

Color HSVToRGB(float h, float s, float v, bool hdr) {
  Color out{v, v, v, 1};
  if (s != 0) {
    float hh = h * 6.0f;
    int i = static_cast<int>(std::floor(hh));
    float f = hh - i;
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    // The second modulo brings negative sectors into 0...5: h = -0.25 gives i = -2, so case 4.
    switch (((i % 6) + 6) % 6) {
      case 0:
        out = {v, t, p, 1};
        break;
      case 1:
        out = {q, v, p, 1};
        break;
      case 2:
        out = {p, v, t, 1};
        break;
      case 3:
        out = {p, q, v, 1};
        break;
      case 4:
        out = {t, p, v, 1};
        break;
      default:
        out = {v, p, q, 1};
        break;
    }
  }
  if (!hdr) {
    out.r = Clamp01(out.r);
    out.g = Clamp01(out.g);
    out.b = Clamp01(out.b);
  }
  return out;
}

Color32 ToColor32(Color c) {
  // Halves go to even, like every other rounding in the engine; NaN reads as 0.
  auto byte = [](float f) { return static_cast<uint8_t>(RoundToInt((f > 0.0f ? Clamp01(f) : 0.0f) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace engine
