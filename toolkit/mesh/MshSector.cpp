// Msh::SectorSegment: a slab of height h centred at height dy under an arc of radius r spanning ang
// degrees around staAng; a sector closes through the centre, a segment along the chord. Flat-shaded.
#include <cmath>

#include "toolkit/mesh/Msh.h"
#include "toolkit/mesh/MshScratch.h"

using namespace engine;

namespace Msh {

void SectorSegment(Mesh& mesh, float r, float h, float dy, float staAng, float ang, int n, bool isSegment) {
  auto& b = detail::ShapeScratch();
  if (n < 1) return VsTs(mesh, b.vertices, b.indices);
  const float bottom = dy - h / 2, top = dy + h / 2;
  for (int i = 0; i <= n; ++i) {
    float alpha = (staAng - ang / 2 + i * ang / n) * kDeg2Rad;
    float x = std::cos(alpha) * r, z = std::sin(alpha) * r;
    b.vertices.insert(b.vertices.end(), {{x, bottom, z}, {x, top, z}});
  }
  if (!isSegment) b.vertices.insert(b.vertices.end(), {{0, bottom, 0}, {0, top, 0}});
  const int pointCount = int(b.vertices.size()) / 2;
  for (int m = 0; m < pointCount; ++m) {
    int e = m + 1 < pointCount ? 2 * (m + 1) : 0;
    b.indices.insert(b.indices.end(), {2 * m, 2 * m + 1, e, e, 2 * m + 1, e + 1});
  }
  const int cb = isSegment ? 0 : 2 * n + 2, ct = cb + 1;
  for (int i = 0; i < n; ++i) b.indices.insert(b.indices.end(), {cb, 2 * i, 2 * i + 2, ct, 2 * i + 3, 2 * i + 1});
  VsTsRn2(mesh, b.vertices, b.indices);
}

}  // namespace Msh
