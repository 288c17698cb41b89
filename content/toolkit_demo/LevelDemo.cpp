// "level-demo": level 1 of a painted atlas read with A::TexGetLevelColors and turned
// into tiles by A::TexGetTiles, then built from blocks: a filled cell is one cube in its
// pixel's colour, or a round post with square quarters where its corner flags say the
// outline runs on; an empty cell with a flag gets a low block filling the inner corner.
#include <cmath>

#include "content/toolkit_demo/DemoParts.h"
#include "content/toolkit_demo/DemoStage.h"
#include "content/toolkit_demo/LevelAtlas.h"
#include "content/toolkit_demo/ToolkitDemos.h"
#include "engine/core/Log.h"
#include "toolkit/level/ALevel.h"

using namespace engine;

namespace toolkit_demo {

namespace {

constexpr float kCell = 1.0f;
constexpr float kFillHeight = 0.12f;  // inner-corner blocks

// The corners' centres from the cell's centre, in flag order LF, RF, RB, LB. The grid's
// front (+y, down the picture) is toward the camera, -z.
constexpr Vec3 kCornerOffsets[4] = {{-0.25f, 0, -0.25f}, {0.25f, 0, -0.25f}, {0.25f, 0, 0.25f}, {-0.25f, 0, 0.25f}};
// The diagonal neighbour of each corner, in grid steps.
constexpr Vec2i kCornerDiagonals[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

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

void AddCornerFills(World& w, Transform& parent, const LevelTile& t, const Grid& g) {
  for (int k = 0; k < 4; ++k) {
    if (!t.actives[k + 1]) continue;
    Color col = g.At(t.pos.x + kCornerDiagonals[k].x, t.pos.y + kCornerDiagonals[k].y);
    AddShape(w, PrimitiveType::Cube, &parent, kCornerOffsets[k] * kCell + Vec3{0, kFillHeight / 2, 0},
             {kCell / 2, kFillHeight, kCell / 2}, col);
  }
}

void BuildBlocks(World& w, const Grid& g) {
  Entity& level = w.CreateEntity("Level");
  for (const LevelTile& t : A::TexGetTiles(g.colors, g.size, kLevelEmpty, false)) {
    Entity& tile = w.CreateEntity("Tile " + std::to_string(t.pos.x) + " " + std::to_string(t.pos.y),
                                  &level.transform());
    tile.transform().SetLocalPosition(g.Centre(t.pos));
    Color col = g.At(t.pos.x, t.pos.y);
    if (t.actives[0]) {
      AddBodyBlock(w, tile.transform(), t, col, HeightOf(col));
    } else {
      AddCornerFills(w, tile.transform(), t, g);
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
  AddShape(w, PrimitiveType::Plane, nullptr, {0, -0.01f, 0}, {radius * 0.5f, 1, radius * 0.5f}, kLevelGround)
      .name = "Ground";
  AddOverheadCamera(w, {0, 0.3f, 0}, radius * 0.62f, 62, 0, kLevelSky);
}

}  // namespace toolkit_demo
