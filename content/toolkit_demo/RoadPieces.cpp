// Road pieces: centre lines from the cell's entry and exit, and the ribbons built on them.
#include "content/toolkit_demo/RoadPieces.h"

#include <array>

#include "content/toolkit_demo/FacetMesh.h"
#include "toolkit/curves/Crv.h"

using namespace engine;

namespace toolkit_demo {

namespace {

constexpr int kTurnSteps = 8;      // a quarter turn in this many straight steps
constexpr int kStraightSteps = 4;  // enough for a slope to ease in and out

// The right-hand horizontal direction of travel along d.
Vec3 SideOf(Vec3 d) { return Vec3{d.z, 0, -d.x}.Normalized(); }

}  // namespace

RoadPath RoadPiecePath(int entryStep, RoadDir dir, float cellSize, float levelHeight) {
  const Vec3i o = RoadDirOffset(dir);  // (right, up, forward)
  const float half = cellSize / 2;
  const Vec3 entry{0, -entryStep * levelHeight / 2, -half};
  const Vec3 exit{o.x * half, o.y * levelHeight / 2, o.z * half};
  const int steps = o.x != 0 ? kTurnSteps : kStraightSteps;
  RoadPath path;
  for (int i = 0; i <= steps; ++i) {
    float t = float(i) / steps;
    path.points.push_back(Crv::QuadraticCurve(entry, Vec3::Zero(), exit, t));
    path.tangents.push_back((1 - t) * -entry + t * exit);  // half the curve's derivative
  }
  return path;
}

std::shared_ptr<Mesh> RibbonMesh(const RoadPath& road, float width, float thickness) {
  Facets f;
  const std::vector<Vec3>& path = road.points;
  if (path.size() < 2 || road.tangents.size() != path.size()) return f.ToMesh("Road Ribbon");
  const Vec3 up = Vec3::Up() * (thickness / 2);
  // Each point's section: left bottom, left top, right top, right bottom.
  std::vector<std::array<Vec3, 4>> sections;
  for (size_t i = 0; i < path.size(); ++i) {
    Vec3 side = SideOf(road.tangents[i]) * (width / 2);
    Vec3 p = path[i];
    sections.push_back({p - side - up, p - side + up, p + side + up, p + side - up});
  }
  for (size_t i = 0; i + 1 < sections.size(); ++i) {
    Vec3 mid = (path[i] + path[i + 1]) / 2;
    for (int j = 0; j < 4; ++j) {
      const Vec3 a = sections[i][j], b = sections[i][(j + 1) % 4];
      const Vec3 c = sections[i + 1][(j + 1) % 4], d = sections[i + 1][j];
      f.Quad(a, b, c, d, (a + b + c + d) / 4 - mid);
    }
  }
  const auto& first = sections.front();
  const auto& last = sections.back();
  f.Quad(first[0], first[1], first[2], first[3], path[0] - path[1]);
  f.Quad(last[0], last[1], last[2], last[3], path.back() - path[path.size() - 2]);
  return f.ToMesh("Road Ribbon");
}

}  // namespace toolkit_demo
