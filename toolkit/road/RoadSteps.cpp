// The road generator's geometry and overlap rules: where the next cell goes, how a
// cell faces, and which placed cells a new cell (with its straight run-out) may not touch.
#include "toolkit/road/RoadSteps.h"

#include <cmath>

#include "engine/math/Scalar.h"

using namespace engine;

namespace A::detail {

Vec3i RoadCurPos(RoadDir prvDir, Vec3i prvPrvPos, Vec3i prvPos) {
  Vec3 f = Vec3(float(prvPos.x - prvPrvPos.x), 0, float(prvPos.z - prvPrvPos.z)).Normalized();
  Vec3 r{f.z, 0, -f.x};  // the heading turned 90 degrees clockwise seen from above
  Vec3i o = RoadDirOffset(prvDir);
  Vec3 p = Vec3(prvPos) + r * float(o.x) + Vec3::Up() * float(o.y) + f * float(o.z);
  return {RoundToInt(p.x), RoundToInt(p.y), RoundToInt(p.z)};
}

Quat RoadCurRot(Vec3i prvPos, Vec3i curPos) {
  float dx = float(curPos.x - prvPos.x), dz = float(curPos.z - prvPos.z);
  return Quat::AngleAxis(std::atan2(dx, dz) * kRad2Deg, Vec3::Up());
}

Vec3i RoadDatasPos(const std::vector<RoadData>& datas, int i) { return i < 0 ? Vec3i{0, 0, i} : datas[i].pos; }

namespace {

constexpr Vec3i kUp1{0, 1, 0}, kUp2{0, 2, 0};

// A candidate cell p with code dir against one placed cell d.
bool CellsOverlap(RoadDir dir, Vec3i p, const RoadData& d) {
  if (d.pos == p) return true;
  bool dDown = IsRoadDirDown(d.dir), dUp = IsRoadDirUp(d.dir);
  if (IsRoadDirUp(dir)) return d.pos == p + kUp1 || (d.pos == p + kUp2 && dDown);
  if (IsRoadDirDown(dir)) return d.pos == p - kUp1 || (d.pos == p - kUp2 && dUp);
  return (d.pos == p + kUp1 && dDown) || (d.pos == p - kUp1 && dUp);
}

}  // namespace

bool RoadIsOverlap(RoadDir prvDir, Vec3i prvPrvPos, Vec3i prvPos, const std::array<RoadDir, 3>& dirs,
                   const std::vector<RoadData>& datas) {
  Vec3i p0 = RoadCurPos(prvDir, prvPrvPos, prvPos);
  Vec3i p1 = RoadCurPos(dirs[0], prvPos, p0);
  Vec3i p2 = RoadCurPos(dirs[1], p0, p1);
  const std::array<Vec3i, 3> candidates{p0, p1, p2};
  for (const RoadData& d : datas)
    for (int k = 0; k < 3; ++k)
      if (CellsOverlap(dirs[k], candidates[k], d)) return true;
  return false;
}

}  // namespace A::detail
