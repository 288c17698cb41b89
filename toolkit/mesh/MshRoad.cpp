// Msh::Road: a box-section ribbon along a path. Each point gets a four-corner section whose side
// vector leans between the incoming and outgoing directions; the ribbon's height is along world y.
#include "toolkit/mesh/Msh.h"
#include "toolkit/mesh/MshScratch.h"

using namespace engine;

namespace Msh {
namespace {

Vec3 Perpendicular(Vec3 d) { return {d.z, 0, -d.x}; }

// The side vector of point i; `side` carries the previous point's over.
Vec3 NextSide(const std::vector<Vec3>& path, bool isLoop, size_t i, Vec3 side) {
  const size_t last = path.size() - 1;
  if (isLoop && (i == 0 || i == last)) {
    Vec3 through = LerpUnclamped(path[1] - path[0], path[last] - path[last - 1], 0.5f);
    side = Perpendicular(through);
  } else if (i < last) {
    side += Perpendicular(path[i + 1] - path[i]);
  } else {
    side += Perpendicular(path[i] - path[i - 1]);
  }
  return side.Normalized();
}

void AddIndices(std::vector<int>& indices, int pointCount) {
  for (int i = 0; i + 1 < pointCount; ++i)
    for (int j = 0; j < 4; ++j)
      for (int k = 0; k < 6; ++k) indices.push_back((j + UvUArr[k]) % 4 + 4 * (UvVArr[k] + i));
  const int v = 4 * pointCount;
  indices.insert(indices.end(), {0, 1, 3, 3, 1, 2, v - 1, v - 2, v - 4, v - 4, v - 2, v - 3});
}

// u: a quarter of the width per side; v: along the path, one step per segment (caps included).
void AddUv(std::vector<Vec2>& uv, size_t indexCount, int pointCount) {
  for (size_t j = 0; j < indexCount; ++j) {
    size_t segment = j / 24, k = j % 6, side = (j - 24 * segment) / 6;
    uv.push_back({(side + UvUArr[k]) * 0.25f, (UvVArr[k] + segment) / float(pointCount - 1)});
  }
}

}  // namespace

void Road(Mesh& mesh, bool isLoop, std::span<const Vec3> points, Vec3 /*dPos*/, Vec2 size) {
  if (points.size() < 2) return;
  thread_local std::vector<Vec3> path;
  path.assign(points.begin(), points.end());
  if (isLoop) path.push_back(points[0]);
  auto& b = detail::ShapeScratch();
  const Vec3 up{0, 1, 0};
  const float hw = size.x / 2, hh = size.y / 2;
  Vec3 side{};
  for (size_t i = 0; i < path.size(); ++i) {
    side = NextSide(path, isLoop, i, side);
    Vec3 p = path[i];
    b.vertices.insert(b.vertices.end(), {p - side * hw - up * hh, p - side * hw + up * hh, p + side * hw + up * hh,
                                         p + side * hw - up * hh});
  }
  const int pointCount = int(path.size());
  AddIndices(b.indices, pointCount);
  AddUv(b.uv, b.indices.size(), pointCount);
  VsTsUvRn(mesh, detail::SplitVertices(b.vertices, b.indices), detail::Sequence(b.indices.size()), b.uv);
}

}  // namespace Msh
