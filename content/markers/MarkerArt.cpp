// Marker pictures drawn once into small textures, with soft (antialiased) edges.
#include "content/markers/MarkerArt.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"

using namespace engine;

namespace {

constexpr int kSize = 64;

// Coverage of a pixel by a shape given as a signed distance (negative inside), in pixels.
float Cover(float distance) { return Clamp01(0.5f - distance); }

std::shared_ptr<Texture2D> Paint(float (*shape)(float x, float y)) {
  auto tex = std::make_shared<Texture2D>(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float a = shape(x + 0.5f, y + 0.5f);
      tex->SetPixel(x, y, {1, 1, 1, a});
    }
  tex->Apply();
  return tex;
}

// A ring with a dot in its middle.
float Pin(float x, float y) {
  const float r = std::hypot(x - kSize / 2.0f, y - kSize / 2.0f);
  const float ring = std::fabs(r - 24) - 5;
  const float dot = r - 11;
  return std::max(Cover(ring), Cover(dot));
}

// A triangle with its tip at the bottom row (texture rows run from the bottom).
float Head(float x, float y) {
  const float cx = kSize / 2.0f;
  const float top = 56, tip = 6, half = 26;
  const float width = half * (y - tip) / (top - tip);
  const float side = std::fabs(x - cx) - width;
  const float d = std::max({side * 0.87f, y - top, tip - y});
  return Cover(d);
}

}  // namespace

const std::shared_ptr<Texture2D>& MarkerIcon() {
  static const std::shared_ptr<Texture2D> icon = Paint(Pin);
  return icon;
}

const std::shared_ptr<Texture2D>& MarkerArrow() {
  static const std::shared_ptr<Texture2D> arrow = Paint(Head);
  return arrow;
}
