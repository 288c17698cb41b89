// The facade A's road generator: cells from a list of codes, and a random road that
// starts and ends straight and never runs into itself (a depth-first search).
#pragma once
#include <vector>

#include "toolkit/road/RoadData.h"

namespace A {

// The search gives up after this many steps (one step tries to place one cell), so a
// tight spot costs a bounded time; giving up leaves the random part empty.
inline constexpr int kRoadSearchSteps = 200000;

// One cell per code, in order; the first cell is at (0, 0, 0) facing +z.
std::vector<RoadData> RoadDirs2Datas(const std::vector<RoadDir>& dirs);

// n cells: staF straight cells along +z from the origin, a random part, endF straight
// cells. When the search fails (every branch rejected, or maxSteps spent) the random
// part is empty, a warning is logged, and the end straight follows the start straight.
// Negative staF or endF count as 0.
std::vector<RoadData> RoadCreateDatas(int n, int staF, int endF, int maxSteps = kRoadSearchSteps);

}  // namespace A
