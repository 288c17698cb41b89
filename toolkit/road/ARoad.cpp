// Road layouts: cells from given codes, and the random road's three phases (start
// straight, a randomised depth-first search with backtracking, end straight).
#include "toolkit/road/ARoad.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "toolkit/road/RoadSteps.h"
#include "toolkit/text/ACollections.h"

using namespace engine;

namespace A {

namespace {

// Appends the cell that follows the last one (or the virtual start) under code prvDir.
void AppendCell(std::vector<RoadData>& datas, RoadDir prvDir, RoadDir dir) {
  int i = static_cast<int>(datas.size());
  Vec3i prvPrvPos = detail::RoadDatasPos(datas, i - 2), prvPos = detail::RoadDatasPos(datas, i - 1);
  Vec3i pos = detail::RoadCurPos(prvDir, prvPrvPos, prvPos);
  datas.emplace_back(dir, pos, detail::RoadCurRot(prvPos, pos));
}

// The code that places the next cell: the last cell's own, F before the first.
RoadDir LastDir(const std::vector<RoadData>& datas) { return datas.empty() ? RoadDir::F : datas.back().dir; }

}  // namespace

std::vector<RoadData> RoadDirs2Datas(const std::vector<RoadDir>& dirs) {
  std::vector<RoadData> datas;
  datas.reserve(dirs.size());
  for (RoadDir dir : dirs) AppendCell(datas, LastDir(datas), dir);
  return datas;
}

std::vector<RoadData> RoadCreateDatas(int n, int staF, int endF, int maxSteps) {
  staF = std::max(staF, 0);
  endF = std::max(endF, 0);
  std::vector<RoadData> datas;
  for (int i = 0; i < staF; ++i) AppendCell(datas, RoadDir::F, RoadDir::F);

  int len = n - staF - endF, count = static_cast<int>(datas.size());
  bool isDone = false;
  int stepsLeft = maxSteps;
  detail::RoadCreateData(RoadDir::F, RoadDir::F, detail::RoadDatasPos(datas, count - 2),
                         detail::RoadDatasPos(datas, count - 1), 0, len, datas, isDone, stepsLeft);
  if (!isDone)
    Log::Warning("RoadCreateDatas: no road of " + std::to_string(len) + " random cells found" +
                 (stepsLeft <= 0 ? " within " + std::to_string(maxSteps) + " steps" : "") +
                 "; the end straight follows the start straight");

  // The end straight is not tested for overlap. With fewer than two cells before it,
  // the virtual start cells stand in, so it runs along +z from the origin.
  for (int i = 0; i < endF; ++i) AppendCell(datas, LastDir(datas), RoadDir::F);
  return datas;
}

namespace detail {

void RoadCreateData(RoadDir prvDir, RoadDir curDir, Vec3i prvPrvPos, Vec3i prvPos, int iLen, int len,
                    std::vector<RoadData>& datas, bool& isDone, int& stepsLeft) {
  if (isDone) return;
  if (iLen >= len) {
    isDone = true;
    return;
  }
  if (stepsLeft <= 0) return;
  --stepsLeft;

  Vec3i curPos = RoadCurPos(prvDir, prvPrvPos, prvPos);
  if (RoadIsOverlap(prvDir, prvPrvPos, prvPos, {curDir, RoadDir::F, RoadDir::F}, datas)) return;
  datas.emplace_back(curDir, curPos, RoadCurRot(prvPos, curPos));

  std::vector<RoadDir> dirs{RoadDir::LD, RoadDir::FD, RoadDir::RD, RoadDir::L, RoadDir::F,
                            RoadDir::R,  RoadDir::LU, RoadDir::FU, RoadDir::RU};
  A::Shuffle(dirs);
  for (RoadDir c : dirs) RoadCreateData(curDir, c, prvPos, curPos, iLen + 1, len, datas, isDone, stepsLeft);

  if (!isDone) datas.pop_back();  // backtrack: no branch below this cell reached len
}

}  // namespace detail

}  // namespace A
