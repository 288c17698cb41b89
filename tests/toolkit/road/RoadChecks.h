// Shared helpers for the road tests: printing grid positions, the horizontal facing
// of a cell, and a fixture that builds placed cells from a list of positions.
#pragma once
#include <cmath>
#include <ostream>
#include <vector>

#include "engine/math/Quat.h"
#include "toolkit/road/RoadData.h"

namespace engine {
inline std::ostream& operator<<(std::ostream& os, Vec3i v) {
  return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace engine

// Where a cell's rotation takes the forward axis, rounded to grid steps.
inline engine::Vec3i Facing(const RoadData& d) {
  engine::Vec3 f = d.rot * engine::Vec3::Forward();
  return {int(std::lround(f.x)), int(std::lround(f.y)), int(std::lround(f.z))};
}

inline std::vector<engine::Vec3i> Positions(const std::vector<RoadData>& datas) {
  std::vector<engine::Vec3i> out;
  for (const RoadData& d : datas) out.push_back(d.pos);
  return out;
}

inline std::vector<RoadDir> Dirs(const std::vector<RoadData>& datas) {
  std::vector<RoadDir> out;
  for (const RoadData& d : datas) out.push_back(d.dir);
  return out;
}
