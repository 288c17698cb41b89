// Offscreen frame buffer with colour and depth render buffers, and its read-back.
#include "engine/render/gl/GlFrameTarget.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/gl/GL.h"

namespace engine::gl {

// Owns a framebuffer with a colour and a depth-stencil renderbuffer, which Ensure builds and
// ReadPixels copies back. Ensure has to succeed first: until then the names and sizes are 0, so
// Bind selects framebuffer 0 with an empty viewport and ReadPixels returns no bytes. Releasing
// live buffers calls GL, so their context must be current then, at destruction too.
FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed names make a second Release do nothing and force the next Ensure to build anew.
  fbo_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

bool FrameTarget::Ensure(int width, int height) {
  if (fbo_ && width == width_ && height == height_) return true;
  Release();
  glGenFramebuffers(1, &fbo_);
  glGenRenderbuffers(1, &color_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("offscreen frame buffer is incomplete; nothing will be drawn");
    // Resets the names to 0, so the next call tries again instead of taking the early return.
    Release();
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

void FrameTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, width_, height_);
}

std::vector<uint8_t> FrameTarget::ReadPixels() const {
  std::vector<uint8_t> rows(size_t(width_) * height_ * 4);
  if (!fbo_) return rows;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL rows start at the bottom; files start at the top.
  size_t stride = size_t(width_) * 4;
  std::vector<uint8_t> line(stride);
  // Swaps rows from both ends inwards: with 5 rows, 0 trades with 4 and 1 with 3, while row 2
  // stays.
  for (int y = 0; y < height_ / 2; ++y) {
    uint8_t* a = rows.data() + stride * y;
    uint8_t* b = rows.data() + stride * (height_ - 1 - y);
    std::memcpy(line.data(), a, stride);
    std::memcpy(a, b, stride);
    std::memcpy(b, line.data(), stride);
  }
  return rows;
}

}  // namespace engine::gl
