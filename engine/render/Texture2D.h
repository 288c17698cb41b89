// Textures made at run time: RGBA8 pixels held on the CPU, rows from the bottom
// (pixel (0, 0) is the lower-left corner, as texture coordinates are). Edits show on
// screen after Apply(); the renderer uploads a texture when its version changes.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };  // Trilinear also builds mipmaps
enum class TextureWrapMode { Repeat, Clamp };

class Texture2D {
 public:
  // Filled with transparent black. Sizes below 1 become 1.
  Texture2D(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Coordinates outside the texture are clamped (Clamp) or wrapped (Repeat).
  Color GetPixel(int x, int y) const;
  // Writes outside the texture are ignored.
  void SetPixel(int x, int y, Color c);
  std::vector<Color> GetPixels() const;  // row by row from the bottom
  // A list of the wrong length is logged and ignored.
  void SetPixels(const std::vector<Color>& pixels);
  const std::vector<Color32>& GetPixels32() const { return pixels_; }
  void SetPixels32(const std::vector<Color32>& pixels);
  // Marks the pixels for upload before the next draw.
  void Apply() { ++version_; }
  uint64_t version() const { return version_; }

  std::string name;
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;

  // A shared 1×1 opaque white texture (untextured draws use it).
  static const std::shared_ptr<Texture2D>& White();

 private:
  int Index(int x, int y) const;
  int width_, height_;
  std::vector<Color32> pixels_;
  uint64_t version_ = 1;
};

// A rectangle of a texture (pixels), a pivot (0...1 of the rect, from its lower left)
// and how many pixels make one world unit, as sprite renderers and images draw it.
struct Sprite {
  std::shared_ptr<Texture2D> texture;
  Rect rect;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  // Pixels of the rect that a Sliced image keeps unstretched: left, bottom, right, top.
  Vec4 border;
  std::string name;

  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100);
  // The rect in texture coordinates (0...1).
  Rect uvRect() const;
};

}  // namespace engine
