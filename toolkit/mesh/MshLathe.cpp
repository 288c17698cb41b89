// Msh::RotModel: a lathe that turns a (radius, height) profile about the y axis. Flat-shaded split
// form; v follows the profile's arc length (isDisUv) or its row number, u wraps with its own seam.
#include <cmath>

#include "engine/math/Quat.h"
#include "toolkit/mesh/Msh.h"
#include "toolkit/mesh/MshScratch.h"

using namespace engine;

namespace Msh {
namespace {

// The profile, closed on the axis at both ends when isFill.
void BuildProfile(bool isFill, std::span<const Vec2> points, std::vector<Vec2>& profile) {
  profile.clear();
  if (isFill) profile.push_back({0, points.front().y});
  profile.insert(profile.end(), points.begin(), points.end());
  if (isFill) profile.push_back({0, points.back().y});
}

// The v of row d's lower (rowStep 0) or upper (rowStep 1) edge.
struct RowV {
  std::vector<float> start;   // arc length before row d
  std::vector<float> length;  // arc length of row d
  float total = 0;
  bool byDistance = false;

  void Measure(const std::vector<Vec2>& profile, bool isDisUv) {
    start.clear();
    length.clear();
    total = 0;
    for (size_t e = 0; e + 1 < profile.size(); ++e) {
      start.push_back(total);
      length.push_back(Distance(profile[e], profile[e + 1]));
      total += length.back();
    }
    // A profile of coincident points has no length to share out: number the rows instead.
    byDistance = isDisUv && total > 0;
  }
  float At(int d, int rowStep) const {
    if (byDistance) return (start[d] + rowStep * length[d]) / total;
    return float(d + rowStep) / float(start.size());
  }
};

}  // namespace

void RotModel(Mesh& mesh, bool isFill, bool isDisUv, int n, std::span<const Vec2> points, const Tf& tf) {
  auto& b = detail::ShapeScratch();
  if (n < 1 || points.empty()) return VsTs(mesh, b.vertices, b.indices);
  thread_local std::vector<Vec2> profile;
  thread_local RowV rows;
  BuildProfile(isFill, points, profile);
  const int c = int(profile.size());
  const Quat q = tf.q();
  for (int d = 0; d < c; ++d)
    for (int a = 0; a < n; ++a) {
      float alpha = 360.0f / n * a * kDeg2Rad;
      Vec3 p{std::cos(alpha) * profile[d].x, profile[d].y, std::sin(alpha) * profile[d].x};
      b.vertices.push_back(Tf::Rot(q, Scale(p, tf.s)) + tf.t);
    }
  rows.Measure(profile, isDisUv);
  for (int d = 0; d + 1 < c; ++d)
    for (int a = 0; a < n; ++a)
      for (int k = 0; k < 6; ++k) {
        b.indices.push_back((a + UvUArr[k]) % n + n * (d + UvVArr[k]));
        b.uv.push_back({float(a + UvUArr[k]) / n, rows.At(d, UvVArr[k])});
      }
  VsTsUvRn(mesh, detail::SplitVertices(b.vertices, b.indices), detail::Sequence(b.indices.size()), b.uv);
}

}  // namespace Msh
