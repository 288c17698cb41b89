// Texture pixel access and sprites.
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// Pixels sit in one row-major array of Color32, which the accessors convert to and from Color.
// GetPixel goes through Index, which brings any coordinate into range by the wrap mode, while
// SetPixel drops coordinates outside. No setter touches the version, so an edit counts as new only
// after Apply(). Sprite holds a pixel rectangle of a texture and turns it into texture
// coordinates.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(size_t(width_) * height_, Color32{0, 0, 0, 0}) {}

int Texture2D::Index(int x, int y) const {
  if (wrapMode == TextureWrapMode::Repeat) {
    // % keeps the sign of x, hence the second one: at width 4, x = -1 gives -1, then 3, then 3.
    x = ((x % width_) + width_) % width_;
    y = ((y % height_) + height_) % height_;
  } else {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
  }
  return y * width_ + x;
}

Color Texture2D::GetPixel(int x, int y) const { return FromColor32(pixels_[Index(x, y)]); }

void Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[size_t(y) * width_ + x] = ToColor32(c);
}

std::vector<Color> Texture2D::GetPixels() const {
  std::vector<Color> out;
  out.reserve(pixels_.size());
  for (Color32 p : pixels_) out.push_back(FromColor32(p));
  return out;
}

void Texture2D::SetPixels(const std::vector<Color>& pixels) {
  if (pixels.size() != pixels_.size()) {
    Log::Error("Texture2D.SetPixels: " + std::to_string(pixels.size()) + " pixels given for a " +
               std::to_string(width_) + "x" + std::to_string(height_) + " texture; ignored");
    return;
  }
  for (size_t i = 0; i < pixels.size(); ++i) pixels_[i] = ToColor32(pixels[i]);
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
  if (pixels.size() != pixels_.size()) {
    Log::Error("Texture2D.SetPixels32: wrong pixel count; ignored");
    return;
  }
  pixels_ = pixels;
}

const std::shared_ptr<Texture2D>& Texture2D::White() {
  // Built once, on the first call; the renderer compares pointers with it to pick an untextured
  // shader.
  static std::shared_ptr<Texture2D> white = [] {
    auto t = std::make_shared<Texture2D>(1, 1);
    t->SetPixel(0, 0, Color::White());
    t->name = "White";
    return t;
  }();
  return white;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot, float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return s;
}

Rect Sprite::uvRect() const {
  if (!texture) return {0, 0, 1, 1};
  float w = float(texture->width()), h = float(texture->height());
  // On a 64x32 texture, a rect at (16, 8) sized 32x16 gives (0.25, 0.25, 0.5, 0.5).
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
