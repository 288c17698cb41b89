// Msh::Cone: a cone or cylinder along y. Four vertices per step (side bottom, side top, bottom cap,
// top cap) plus two seam copies; the side band fills v 0..0.5, the caps are discs in the upper half.
#include <cmath>

#include "toolkit/mesh/Msh.h"
#include "toolkit/mesh/MshScratch.h"

using namespace engine;

namespace Msh {

void Cone(Mesh& mesh, int vertices, float radius1, float radius2, float depth, bool isVertexNormal) {
  auto& b = detail::ShapeScratch();
  if (vertices < 1) return VsTs(mesh, b.vertices, b.indices);
  const int n = vertices;
  const float halfDepth = depth / 2;
  for (int i = 0; i < n; ++i) {
    float theta = 360.0f / n * i * kDeg2Rad;
    float c = std::cos(theta), s = std::sin(theta);
    Vec3 bottom{radius1 * c, -halfDepth, radius1 * s}, top{radius2 * c, halfDepth, radius2 * s};
    float u = float(i) / n;
    b.vertices.insert(b.vertices.end(), {bottom, top, bottom, top});
    b.uv.insert(b.uv.end(),
                {{u, 0}, {u, 0.5f}, {0.75f + 0.25f * c, 0.75f - 0.25f * s}, {0.25f + 0.25f * c, 0.75f + 0.25f * s}});
  }
  // Seam copies, so the last side quad reaches u = 1.
  b.vertices.push_back(b.vertices[0]);
  b.vertices.push_back(b.vertices[1]);
  b.uv.insert(b.uv.end(), {{1, 0}, {1, 0.5f}});

  for (int j = 0; j < n; ++j)
    for (int k = 0; k < 6; ++k) b.indices.push_back(4 * (j + UvUArr[k]) + UvVArr[k]);
  // Caps: fans around the first bottom-cap and top-cap vertices.
  for (int m = 0; m + 3 <= n; ++m)
    b.indices.insert(b.indices.end(), {2, 4 * m + 6, 4 * m + 10, 3, 4 * m + 11, 4 * m + 7});

  if (isVertexNormal)
    VsTsUvRn(mesh, b.vertices, b.indices, b.uv);
  else
    VsTsUvRn2(mesh, b.vertices, b.indices, b.uv);
}

}  // namespace Msh
