// "road-demo": a random road from A::RoadCreateDatas, one ribbon piece per cell with
// white kerbs, pillars under raised cells, start and finish gates, grass below, seen
// from above at an angle. The shared random source decides the road (--seed fixes it).
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "content/toolkit_demo/DemoParts.h"
#include "content/toolkit_demo/DemoStage.h"
#include "content/toolkit_demo/RoadPieces.h"
#include "content/toolkit_demo/ToolkitDemos.h"
#include "engine/render/Renderers.h"
#include "toolkit/road/ARoad.h"

using namespace engine;

namespace toolkit_demo {

namespace {

constexpr float kWidth = 1.3f;       // asphalt width
constexpr float kKerbWidth = 1.55f;  // the kerb ribbon shows this much wider
constexpr float kThickness = 0.2f;
constexpr float kKerbDrop = 0.03f;  // kerbs sit just below the asphalt's top
constexpr float kPillarSize = 0.35f;

Vec3 CellPlace(Vec3i pos) { return {pos.x * kRoadCellSize, pos.y * kRoadLevelHeight, pos.z * kRoadCellSize}; }

// Builds each (entry step, code) pair's meshes once; many cells share them.
class PieceMeshes {
 public:
  std::shared_ptr<Mesh> Get(int entryStep, RoadDir dir, bool kerb) {
    auto key = std::make_tuple(entryStep, int(dir), kerb);
    auto& mesh = meshes_[key];
    if (!mesh) {
      auto path = RoadPiecePath(entryStep, dir, kRoadCellSize, kRoadLevelHeight);
      mesh = kerb ? RibbonMesh(path, kKerbWidth, kThickness) : RibbonMesh(path, kWidth, kThickness);
    }
    return mesh;
  }

 private:
  std::map<std::tuple<int, int, bool>, std::shared_ptr<Mesh>> meshes_;
};

// A pillar from the ground (or the top of the nearest cell below) up to the cell's underside.
void AddPillar(World& w, Transform& cell, const RoadData& c, const std::set<std::tuple<int, int, int>>& taken,
               int groundLevel, int entryStep) {
  float bottom = (groundLevel - c.pos.y) * kRoadLevelHeight - kThickness / 2;
  for (int y = c.pos.y - 1; y >= groundLevel; --y)
    if (taken.count({c.pos.x, y, c.pos.z})) {
      bottom = (y - c.pos.y) * kRoadLevelHeight + kThickness / 2;
      break;
    }
  // A crest (up, then down) runs below the cell's centre: the piece's middle is a
  // quarter of its two edge heights.
  float middle = (-entryStep + RoadDirOffset(c.dir).y) * kRoadLevelHeight / 8;
  float top = std::min(0.0f, middle) - kThickness / 2 - 0.02f;
  if (top - bottom < 0.05f) return;
  AddShape(w, PrimitiveType::Cube, &cell, {0, (top + bottom) / 2, 0}, {kPillarSize, top - bottom, kPillarSize},
           kPillar);
}

// Two posts and a bar across the road at a cell's entry (z = -1) or exit (z = +1) edge.
void AddGate(World& w, Transform& cell, float edge, Color col) {
  Entity& gate = w.CreateEntity(edge < 0 ? "Start Gate" : "Finish Gate", &cell);
  gate.transform().SetLocalPosition({0, 0, edge * kRoadCellSize / 2});
  const float postX = kKerbWidth / 2 + 0.1f;
  for (float side : {-1.0f, 1.0f})
    AddShape(w, PrimitiveType::Cube, &gate.transform(), {side * postX, 0.6f, 0}, {0.14f, 1.2f, 0.14f}, col);
  AddShape(w, PrimitiveType::Cube, &gate.transform(), {0, 1.2f, 0}, {2 * postX + 0.14f, 0.22f, 0.14f}, col);
}

void BuildRoad(World& w, const std::vector<RoadData>& cells) {
  Entity& road = w.CreateEntity("Road");
  PieceMeshes meshes;
  std::set<std::tuple<int, int, int>> taken;
  int groundLevel = 0;
  for (const RoadData& c : cells) {
    taken.insert({c.pos.x, c.pos.y, c.pos.z});
    groundLevel = std::min(groundLevel, c.pos.y);
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    const RoadData& c = cells[i];
    int entryStep = i > 0 ? c.pos.y - cells[i - 1].pos.y : 0;
    Entity& cell = w.CreateEntity("Cell " + std::to_string(i), &road.transform());
    cell.transform().SetPositionAndRotation(CellPlace(c.pos), c.rot);
    AddMeshShape(w, meshes.Get(entryStep, c.dir, false), &cell.transform(), Vec3::Zero(), Vec3::One(), kAsphalt).name =
        "Asphalt";
    AddMeshShape(w, meshes.Get(entryStep, c.dir, true), &cell.transform(), {0, -kKerbDrop, 0}, Vec3::One(), kKerb)
        .name = "Kerb";
    AddPillar(w, cell.transform(), c, taken, groundLevel, entryStep);
  }
  if (cells.empty()) return;
  AddGate(w, *road.transform().GetChild(0), -1, kStartGate);
  AddGate(w, *road.transform().GetChild(int(cells.size()) - 1), 1, kFinishGate);
}

// The ground under the lowest level, and the camera over the middle of the road.
void FrameRoad(World& w, const std::vector<RoadData>& cells) {
  Vec3 lo = CellPlace(cells.front().pos), hi = lo;
  for (const RoadData& c : cells) {
    lo = Min(lo, CellPlace(c.pos));
    hi = Max(hi, CellPlace(c.pos));
  }
  Vec3 centre = (lo + hi) / 2;
  float radius = std::hypot(hi.x - lo.x, hi.z - lo.z) / 2 + kRoadCellSize / 2;
  Entity& ground = AddShape(w, PrimitiveType::Plane, nullptr, {centre.x, lo.y - kThickness / 2 - 0.01f, centre.z},
                            {radius * 3, 1, radius * 3}, kGrass);
  ground.name = "Ground";
  AddOverheadCamera(w, centre, radius, 58, 20, kRoadSky);
}

}  // namespace

void BuildRoadDemo(World& w) {
  AddDemoLight(w);
  std::vector<RoadData> cells = A::RoadCreateDatas(kRoadCells, kRoadStartStraight, kRoadEndStraight);
  BuildRoad(w, cells);
  if (!cells.empty()) FrameRoad(w, cells);
}

}  // namespace toolkit_demo
