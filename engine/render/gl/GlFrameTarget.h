// The game's frame: an offscreen framebuffer of the game's size (colour RGBA8 and a
// depth buffer). Every display renders into one, so window and headless pictures match.
#pragma once
#include <cstdint>
#include <vector>

namespace engine::gl {

class FrameTarget {
 public:
  FrameTarget() = default;
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // (Re)creates the buffers when the size changes; needs a current context. False when incomplete.
  bool Ensure(int width, int height);
  void Bind() const;  // as the draw and read framebuffer, viewport set to its size
  unsigned framebuffer() const { return fbo_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // RGBA8 pixels, rows from the top of the picture down (as image files store them).
  std::vector<uint8_t> ReadPixels() const;

 private:
  void Release();
  unsigned fbo_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace engine::gl
