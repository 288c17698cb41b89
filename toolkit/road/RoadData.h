// Road cells on an integer grid: the direction codes (a sideways or forward move with
// a level step), their offsets in the heading's frame, and the cell record itself.
#pragma once
#include <array>

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

// Where the next cell lies, relative to the heading this cell was entered with:
// L, F, R move left, forward, right; D and U add one level down or up.
enum class RoadDir { LD = 0, FD = 1, RD = 2, L = 3, F = 4, R = 5, LU = 6, FU = 7, RU = 8 };

// The offset of each code as (right, up, forward), indexed by the code's value.
// clang-format off
inline constexpr std::array<engine::Vec3i, 9> kRoadDirOffsets = {{
    {-1, -1, 0}, {0, -1, 1}, {1, -1, 0},  // LD FD RD
    {-1, 0, 0},  {0, 0, 1},  {1, 0, 0},   // L  F  R
    {-1, 1, 0},  {0, 1, 1},  {1, 1, 0},   // LU FU RU
}};
// clang-format on

inline constexpr engine::Vec3i RoadDirOffset(RoadDir dir) { return kRoadDirOffsets[static_cast<int>(dir)]; }
inline constexpr bool IsRoadDirDown(RoadDir dir) { return RoadDirOffset(dir).y < 0; }
inline constexpr bool IsRoadDirUp(RoadDir dir) { return RoadDirOffset(dir).y > 0; }

// One cell: its own code, its grid position (y is the level) and its facing, the turn
// about the vertical that takes +z to the horizontal step from the previous cell.
class RoadData {
 public:
  RoadData(RoadDir dir_, engine::Vec3i pos_, engine::Quat rot_) : dir(dir_), pos(pos_), rot(rot_) {}

  RoadDir dir;
  engine::Vec3i pos;
  engine::Quat rot;
};
