// Per-thread work buffers of the mesh builders (internal to toolkit/mesh).
// Shapes rebuilt every frame reuse their capacity, so a steady rebuild allocates nothing.
#pragma once
#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace Msh::detail {

// The shape's own arrays, filled by a builder before it calls a setter.
struct ShapeBuffers {
  std::vector<engine::Vec3> vertices;
  std::vector<int> indices;
  std::vector<engine::Vec2> uv;
  std::vector<engine::Vec3> normals;
};

// Cleared builder buffers for this thread.
ShapeBuffers& ShapeScratch();

// Buffers of the split-form conversion, kept apart from the builders' so a builder's arrays can be split.
struct SplitBuffers {
  std::vector<engine::Vec3> vertices;
  std::vector<engine::Vec2> uv;
  std::vector<int> sequence;  // 0, 1, 2, ...
};
SplitBuffers& SplitScratch();

// The corners of the triangles in index order (into SplitScratch().vertices); a bad index throws.
std::span<const engine::Vec3> SplitVertices(std::span<const engine::Vec3> vertices, std::span<const int> indices);
// 0, 1, ..., count - 1 (into SplitScratch().sequence).
std::span<const int> Sequence(size_t count);

}  // namespace Msh::detail
