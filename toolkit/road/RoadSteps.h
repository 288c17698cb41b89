// The road generator's inner steps: next position, facing, virtual start cells, the
// search step and the overlap test. Internal to A's road operations; open for tests.
#pragma once
#include <array>
#include <vector>

#include "toolkit/road/RoadData.h"

namespace A::detail {

// The cell after prvPos when the cell at prvPos has code prvDir and was entered
// from prvPrvPos; components rounded to the nearest integer, halves to even.
engine::Vec3i RoadCurPos(RoadDir prvDir, engine::Vec3i prvPrvPos, engine::Vec3i prvPos);

// The turn about the vertical by atan2(dx, dz) degrees; a level change does not tilt it.
engine::Quat RoadCurRot(engine::Vec3i prvPos, engine::Vec3i curPos);

// (0, 0, i) for i < 0 (two virtual cells lead into the origin), else datas[i].pos.
engine::Vec3i RoadDatasPos(const std::vector<RoadData>& datas, int i);

// One search step: place a cell with code curDir after prvPos unless it overlaps, then
// try the nine codes in shuffled order for the next one; remove the cell again when no
// branch below it reaches len cells. stepsLeft is the shared budget; at 0 every
// pending step returns without placing, which unwinds the whole search.
void RoadCreateData(RoadDir prvDir, RoadDir curDir, engine::Vec3i prvPrvPos, engine::Vec3i prvPos, int iLen, int len,
                    std::vector<RoadData>& datas, bool& isDone, int& stepsLeft);

// Whether the candidate after prvPos, with code dirs[0], or the two cells that would
// follow it straight (codes dirs[1] and dirs[2]), collide with a placed cell.
bool RoadIsOverlap(RoadDir prvDir, engine::Vec3i prvPrvPos, engine::Vec3i prvPos, const std::array<RoadDir, 3>& dirs,
                   const std::vector<RoadData>& datas);

}  // namespace A::detail
