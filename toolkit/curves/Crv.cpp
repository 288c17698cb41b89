// Crv: the curve formulas and the polyline walks. The closed Catmull-Rom spline wraps
// its indices so the last segment joins back to the first point.
#include "toolkit/curves/Crv.h"

#include <string>

#include "engine/core/Log.h"
#include "toolkit/extensions/ExtensionList.h"
#include "toolkit/vector_color_quaternion/V3.h"

using namespace engine;

namespace Crv {

// Repeated interpolation: along x with a = 0, b = 2, c = 2 and t = 0.5 the inner points are 1 and
// 2, giving 1.5.
Vec3 QuadraticCurve(Vec3 a, Vec3 b, Vec3 c, float t) { return V3::Lerp(V3::Lerp(a, b, t), V3::Lerp(b, c, t), t); }

Vec3 CubicCurve(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  return V3::Lerp(QuadraticCurve(a, b, c, t), QuadraticCurve(b, c, d, t), t);
}

// At t = 0 only 2 * p1 remains, halved to p1; at t = 1 the p0, p1 and p3 terms cancel and leave
// p2. Unlike the Bezier curves, t is not clamped.
Vec3 GetCatmullRomPosition(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  Vec3 linear = p2 - p0;
  Vec3 square = 2 * p0 - 5 * p1 + 4 * p2 - p3;
  Vec3 cube = 3 * p1 - p0 - 3 * p2 + p3;
  return 0.5f * (2 * p1 + linear * t + square * (t * t) + cube * (t * t * t));
}

std::vector<Vec3> CatmullRomSpline(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int smt, bool isStaIn, bool isEndIn) {
  std::vector<Vec3> out;
  if (isStaIn) out.push_back(p1);
  // With smt = 4 this adds t = 0.25, 0.5 and 0.75; with smt of 1 or less it adds nothing.
  for (int i = 1; i < smt; ++i)
    out.push_back(GetCatmullRomPosition(p0, p1, p2, p3, static_cast<float>(i) / static_cast<float>(smt)));
  if (isEndIn) out.push_back(p2);
  return out;
}

namespace {

std::vector<Vec3> OpenSpline(std::span<const Vec3> p, int smt) {
  std::vector<Vec3> out;
  // Written as i + 3 because size() is unsigned and size() - 3 would wrap around for short input.
  for (size_t i = 0; i + 3 < p.size(); ++i) {
    // Each segment ends where the next begins, so only the first adds its start. Five points with
    // smt = 4 give 1 + 4 + 4 = 9 points.
    ExtensionList::Add(out, CatmullRomSpline(p[i], p[i + 1], p[i + 2], p[i + 3], smt, i == 0, true));
  }
  return out;
}

std::vector<Vec3> LoopSpline(std::span<const Vec3> p, int smt) {
  std::vector<Vec3> out;
  // k = -1 makes the first segment run from p[0] to p[1], and the last k runs from the last point
  // back to p[0]. The cast keeps the bound signed, so an empty input makes no pass.
  for (int k = -1; k <= static_cast<int>(p.size()) - 2; ++k) {
    auto at = [&](int i) { return ExtensionList::RepIdx(p, i); };
    ExtensionList::Add(out, CatmullRomSpline(at(k), at(k + 1), at(k + 2), at(k + 3), smt, false, true));
  }
  return out;
}

}  // namespace

std::vector<Vec3> CatmullRomSpline(std::span<const Vec3> pnts, int smt, float spc, bool isLoop) {
  std::vector<Vec3> out = isLoop ? LoopSpline(pnts, smt) : OpenSpline(pnts, smt);
  return spc > 0.01f ? PntsSameDisBetPnts(out, spc) : out;
}

float PntsDis(std::span<const Vec3> pnts) {
  float sum = 0;
  for (size_t i = 1; i < pnts.size(); ++i) sum += V3::Dis(pnts[i - 1], pnts[i]);
  return sum;
}

std::vector<Vec3> PntsSameDisBetPnts(std::span<const Vec3> pnts, float dis) {
  if (pnts.empty()) return {};
  // Written as a negation so that NaN is caught as well.
  if (!(dis > 0)) {
    Log::Warning("Crv::PntsSameDisBetPnts: step " + std::to_string(dis) + " is not positive; points kept as given");
    return {pnts.begin(), pnts.end()};
  }
  std::vector<Vec3> out{pnts[0]};
  Vec3 cur = pnts[0];
  for (size_t i = 1; i < pnts.size(); ++i) {
    // cur carries over between input points, so a point within dis is passed by without a step.
    // From x = 0 to 5 with dis = 2 the walk gives 0, 2, 4 and the final push adds 5. The strict
    // comparison keeps an end exactly dis away from being added twice.
    while (V3::Dis(cur, pnts[i]) > dis) {
      Vec3 next = V3::Move(cur, pnts[i], dis);
      // Far from the origin a tiny step can round to no move at all; stop rather than spin.
      if (next.x == cur.x && next.y == cur.y && next.z == cur.z) break;
      cur = next;
      out.push_back(cur);
    }
  }
  out.push_back(pnts.back());
  return out;
}

}  // namespace Crv
