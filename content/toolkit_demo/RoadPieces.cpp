// Road pieces: centre lines from the cell's entry and exit, and the ribbons built on them.
#include "content/toolkit_demo/RoadPieces.h"

#include <algorithm>
#include <array>
#include <utility>

#include "toolkit/curves/Crv.h"
#include "toolkit/mesh/Msh.h"

using namespace engine;

namespace toolkit_demo {

namespace {

constexpr int kTurnSteps = 8;      // a quarter turn in this many straight steps
constexpr int kStraightSteps = 4;  // enough for a slope to ease in and out

// The right-hand horizontal direction of travel along d.
Vec3 SideOf(Vec3 d) { return Vec3{d.z, 0, -d.x}.Normalized(); }

// Appends triangle (a, b, c) turned so that its front (clockwise) faces outward.
void AddTriangle(std::vector<Vec3>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
  if (Dot(Cross(b - a, c - a), outward) < 0) std::swap(b, c);
  out.insert(out.end(), {a, b, c});
}

void AddQuad(std::vector<Vec3>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
  AddTriangle(out, a, b, c, outward);
  AddTriangle(out, a, c, d, outward);
}

}  // namespace

std::vector<Vec3> RoadPiecePath(int entryStep, RoadDir dir, float cellSize, float levelHeight) {
  const Vec3i o = RoadDirOffset(dir);  // (right, up, forward)
  const float half = cellSize / 2;
  const Vec3 entry{0, -entryStep * levelHeight / 2, -half};
  const Vec3 exit{o.x * half, o.y * levelHeight / 2, o.z * half};
  const int steps = o.x != 0 ? kTurnSteps : kStraightSteps;
  std::vector<Vec3> path;
  for (int i = 0; i <= steps; ++i) path.push_back(Crv::QuadraticCurve(entry, Vec3::Zero(), exit, float(i) / steps));
  return path;
}

std::shared_ptr<Mesh> RibbonMesh(const std::vector<Vec3>& path, float width, float thickness) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Road Ribbon";
  if (path.size() < 2) return mesh;
  const Vec3 up = Vec3::Up() * (thickness / 2);
  // Each point's section: left bottom, left top, right top, right bottom.
  std::vector<std::array<Vec3, 4>> sections;
  for (size_t i = 0; i < path.size(); ++i) {
    Vec3 along = path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0];
    Vec3 side = SideOf(along) * (width / 2);
    Vec3 p = path[i];
    sections.push_back({p - side - up, p - side + up, p + side + up, p + side - up});
  }
  std::vector<Vec3> tris;
  for (size_t i = 0; i + 1 < sections.size(); ++i) {
    Vec3 mid = (path[i] + path[i + 1]) / 2;
    for (int j = 0; j < 4; ++j) {
      const Vec3 a = sections[i][j], b = sections[i][(j + 1) % 4];
      const Vec3 c = sections[i + 1][(j + 1) % 4], d = sections[i + 1][j];
      AddQuad(tris, a, b, c, d, (a + b + c + d) / 4 - mid);
    }
  }
  const auto& first = sections.front();
  const auto& last = sections.back();
  AddQuad(tris, first[0], first[1], first[2], first[3], path[0] - path[1]);
  AddQuad(tris, last[0], last[1], last[2], last[3], path.back() - path[path.size() - 2]);
  std::vector<int> indices(tris.size());
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = int(i);
  Msh::VsTsRn2(*mesh, tris, indices);
  return mesh;
}

}  // namespace toolkit_demo
