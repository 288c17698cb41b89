// Msh::Torus: a torus around the y axis with seam rows and columns. Smooth normals are the tube
// offsets themselves, of length minorRadius, not normalised.
#include <cmath>

#include "toolkit/mesh/Msh.h"
#include "toolkit/mesh/MshScratch.h"

using namespace engine;

namespace Msh {

void Torus(Mesh& mesh, int majorSegments, int minorSegments, float majorRadius, float minorRadius,
           bool isVertexNormal) {
  auto& b = detail::ShapeScratch();
  if (majorSegments < 1 || minorSegments < 1) return VsTs(mesh, b.vertices, b.indices);
  const int bigM = majorSegments, m = minorSegments;
  // The tube circle is the same for every ring: its angles are worked out once.
  thread_local std::vector<Vec2> tube;
  tube.clear();
  for (int i = 0; i <= m; ++i) {
    float phi = 360.0f / m * i * kDeg2Rad;
    tube.push_back({std::cos(phi), std::sin(phi)});
  }
  for (int a = 0; a <= bigM; ++a) {
    float theta = 360.0f / bigM * a * kDeg2Rad;
    float cosTheta = std::cos(theta), sinTheta = std::sin(theta);
    Vec3 centre{majorRadius * cosTheta, 0, majorRadius * sinTheta};
    for (int i = 0; i <= m; ++i) {
      float cosPhi = tube[i].x;
      Vec3 offset{minorRadius * cosPhi * cosTheta, minorRadius * tube[i].y, minorRadius * cosPhi * sinTheta};
      b.vertices.push_back(centre + offset);
      b.normals.push_back(offset);
      b.uv.push_back({float(a) / bigM, float(i) / m});
    }
  }
  for (int a = 0; a < bigM; ++a)
    for (int i = 0; i < m; ++i) {
      int base = a * (m + 1) + i;
      for (int k = 0; k < 6; ++k) b.indices.push_back(base + UvUArr[k] * (m + 1) + UvVArr[k]);
    }
  if (isVertexNormal)
    VsTsNsUv(mesh, b.vertices, b.indices, b.normals, b.uv);
  else
    VsTsUvRn2(mesh, b.vertices, b.indices, b.uv);
}

}  // namespace Msh
