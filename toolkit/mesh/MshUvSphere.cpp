// Msh::UvSphere: a latitude/longitude sphere. Rings run from the south pole up, each with a seam
// column; every pole has one copy per column so its u can sit in the middle of that column.
#include <cmath>

#include "toolkit/mesh/Msh.h"
#include "toolkit/mesh/MshScratch.h"

using namespace engine;

namespace Msh {
namespace {

void AddRings(detail::ShapeBuffers& b, int segments, int rings, float radius) {
  // Every ring has the same columns: their angles are worked out once.
  thread_local std::vector<Vec2> columns;
  columns.clear();
  for (int j = 0; j <= segments; ++j) {
    float lambda = 360.0f / segments * j * kDeg2Rad;
    columns.push_back({std::cos(lambda), std::sin(lambda)});
  }
  for (int k = 1; k < rings; ++k) {
    float phi = (-90.0f - 180.0f / rings * k) * kDeg2Rad;
    float cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    for (int j = 0; j <= segments; ++j) {
      b.vertices.push_back({cosPhi * columns[j].x * radius, sinPhi * radius, cosPhi * columns[j].y * radius});
      b.uv.push_back({float(j) / segments, float(k) / rings});
    }
  }
}

void AddPoles(detail::ShapeBuffers& b, int segments, float radius) {
  for (int i = 0; i < segments; ++i) {
    float u = (i + 0.5f) / segments;
    b.vertices.push_back({0, -radius, 0});
    b.uv.push_back({u, 0});
    b.vertices.push_back({0, radius, 0});
    b.uv.push_back({u, 1});
  }
}

void AddIndices(detail::ShapeBuffers& b, int segments, int rings) {
  const int a = segments + 1, ringVertices = a * (rings - 1);
  for (int i = 0; i + 3 <= rings; ++i)
    for (int j = 0; j < segments; ++j)
      for (int k = 0; k < 6; ++k) b.indices.push_back(a * (i + UvVArr[k]) + j + UvUArr[k]);
  const int top = a * (rings - 2);
  for (int d = 0; d < segments; ++d)
    b.indices.insert(b.indices.end(), {ringVertices + 2 * d, d, d + 1, ringVertices + 2 * d + 1, top + d + 1, top + d});
}

}  // namespace

void UvSphere(Mesh& mesh, int segments, int rings, float radius, bool isVertexNormal) {
  auto& b = detail::ShapeScratch();
  if (segments < 1 || rings < 2) return VsTs(mesh, b.vertices, b.indices);
  AddRings(b, segments, rings, radius);
  AddPoles(b, segments, radius);
  AddIndices(b, segments, rings);
  if (isVertexNormal) {
    for (auto& v : b.vertices) b.normals.push_back(v.Normalized());
    VsTsNsUv(mesh, b.vertices, b.indices, b.normals, b.uv);
  } else {
    VsTsUvRn2(mesh, b.vertices, b.indices, b.uv);
  }
}

}  // namespace Msh
