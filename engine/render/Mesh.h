// Mesh data: vertex positions, triangle indices, texture coordinates, normals and
// vertex colours. Plain data owned by whoever holds it; the renderer uploads it when
// `version` changes. Indices are clockwise-front (the platform's winding).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

struct Mesh {
  std::string name;
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  std::vector<Vec2> uv;
  std::vector<Vec3> normals;
  std::vector<Color> colors;
  uint64_t version = 0;  // bump after editing so the GPU copy is refreshed

  void Clear();
  // Area-weighted vertex normals from the triangles (vertices shared by index only).
  void RecalculateNormals();
  void MarkChanged() { ++version; }
  // Axis-aligned bounds of the vertices (min, max); both zero for an empty mesh.
  void Bounds(Vec3& min, Vec3& max) const;
};

}  // namespace engine
