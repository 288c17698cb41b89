// "level-demo": level 1 of a painted atlas read with A::TexGetLevelColors and turned
// into tiles by A::TexGetTiles, then built from blocks: a filled cell is one cube in its
// pixel's colour, or a round post with square quarters where its corner flags say the
// outline runs on; an empty cell with a flag gets a fillet rounding the inner corner.
#include <algorithm>
#include <cmath>

#include "content/toolkit_demo/DemoParts.h"
#include "content/toolkit_demo/DemoStage.h"
#include "content/toolkit_demo/FacetMesh.h"
#include "content/toolkit_demo/LevelAtlas.h"
#include "content/toolkit_demo/ToolkitDemos.h"
#include "engine/core/Log.h"
#include "toolkit/level/ALevel.h"

using namespace engine;

namespace toolkit_demo {

namespace {

constexpr float kCell = 1.0f;
constexpr int kFilletSteps = 6;

// The corners' centres from the cell's centre, in flag order LF, RF, RB, LB. The grid's
// front (+y, down the picture) is toward the camera, -z.
constexpr Vec3 kCornerOffsets[4] = {{-0.25f, 0, -0.25f}, {0.25f, 0, -0.25f}, {0.25f, 0, 0.25f}, {-0.25f, 0, 0.25f}};
// The diagonal neighbour of each corner, in grid steps; the edge neighbours share its x or y.
constexpr Vec2i kCornerDiagonals[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
// The turn about y that takes the fillet's quarter (+x, +z: the RB corner) to each corner.
constexpr float kFilletTurns[4] = {180, 90, 0, 270};

float HeightOf(Color c) {
  if (c == kLevelWall) return 1.0f;
  if (c == kLevelFloor) return 0.25f;
  return 0.55f;
}

struct Grid {
  std::vector<Color> colors;
  Vec2i size;
  // The colour at grid (x, y), y from the top; the empty colour outside.
  Color At(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) return kLevelEmpty;
    return colors[A::TexGetIdx(x, y, size.x, size.y)];
  }
  Vec3 Centre(Vec2i p) const { return {(p.x - (size.x - 1) / 2.0f) * kCell, 0, ((size.y - 1) / 2.0f - p.y) * kCell}; }
};

void AddBodyBlock(World& w, Transform& parent, const LevelTile& t, Color col, float h) {
  bool allCorners = t.actives[1] && t.actives[2] && t.actives[3] && t.actives[4];
  if (allCorners) {
    AddShape(w, PrimitiveType::Cube, &parent, {0, h / 2, 0}, {kCell, h, kCell}, col);
    return;
  }
  AddShape(w, PrimitiveType::Cylinder, &parent, {0, h / 2, 0}, {kCell, h / 2, kCell}, col);
  for (int k = 0; k < 4; ++k)
    if (t.actives[k + 1])
      AddShape(w, PrimitiveType::Cube, &parent, kCornerOffsets[k] * kCell + Vec3{0, h / 2, 0},
               {kCell / 2, h, kCell / 2}, col);
}

// Fillets round the inner corners the three filled neighbours make, as high as the
// lowest of them, in the diagonal neighbour's colour.
void AddCornerFills(World& w, Transform& parent, const LevelTile& t, const Grid& g,
                    const std::shared_ptr<Mesh>& fillet) {
  for (int k = 0; k < 4; ++k) {
    if (!t.actives[k + 1]) continue;
    const int x = t.pos.x, y = t.pos.y, dx = kCornerDiagonals[k].x, dy = kCornerDiagonals[k].y;
    float h = std::min({HeightOf(g.At(x + dx, y)), HeightOf(g.At(x + dx, y + dy)), HeightOf(g.At(x, y + dy))});
    Entity& e = AddMeshShape(w, fillet, &parent, Vec3::Zero(), {kCell, h, kCell}, g.At(x + dx, y + dy));
    e.transform().SetLocalRotation(Quat::Euler(0, kFilletTurns[k], 0));
  }
}

void BuildBlocks(World& w, const Grid& g) {
  Entity& level = w.CreateEntity("Level");
  auto fillet = FilletMesh(kFilletSteps);
  for (const LevelTile& t : A::TexGetTiles(g.colors, g.size, kLevelEmpty, false)) {
    Entity& tile =
        w.CreateEntity("Tile " + std::to_string(t.pos.x) + " " + std::to_string(t.pos.y), &level.transform());
    tile.transform().SetLocalPosition(g.Centre(t.pos));
    Color col = g.At(t.pos.x, t.pos.y);
    if (t.actives[0]) {
      AddBodyBlock(w, tile.transform(), t, col, HeightOf(col));
    } else {
      AddCornerFills(w, tile.transform(), t, g, fillet);
    }
  }
}

}  // namespace

void BuildLevelDemo(World& w) {
  AddDemoLight(w);
  Grid g;
  auto colors = A::TexGetLevelColors(*PaintLevelAtlas(), kLevelBorder, kDemoLevel, g.size);
  if (!colors) {
    Log::Warning("level-demo: level " + std::to_string(kDemoLevel) + " is not in the atlas; nothing to build");
    return;
  }
  g.colors = std::move(*colors);
  BuildBlocks(w, g);
  float radius = std::hypot(float(g.size.x), float(g.size.y)) * kCell / 2;
  AddShape(w, PrimitiveType::Plane, nullptr, {0, -0.01f, 0}, {radius * 0.5f, 1, radius * 0.5f}, kLevelGround).name =
      "Ground";
  AddOverheadCamera(w, {0, 0.3f, 0}, radius * 0.78f, 62, 0, kLevelSky);
}

}  // namespace toolkit_demo
