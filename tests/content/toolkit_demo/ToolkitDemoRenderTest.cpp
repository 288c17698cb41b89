// The toolkit demos rendered offscreen at 540×960: the road's asphalt seen at the road's
// cells for several seeds, over grass; the level's painted colours on its blocks and
// the ground showing through the pond left empty in the painting; the effect template's
// burst in the colour given to it, around its place, then gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "content/toolkit_demo/DemoStage.h"
#include "content/toolkit_demo/ToolkitDemos.h"
#include "engine/core/Random.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderers.h"
#include "engine/scene/World.h"
#include "tests/support/OffscreenSteps.h"
#include "tests/support/Picture.h"
#include "toolkit/extensions/ExtensionEntity.h"

using namespace engine;
using namespace toolkit_demo;

namespace {

// A lit surface of albedo a: the pixel is a times one brightness, give or take.
bool LitFrom(Color32 p, Color a, int tolerance = 24) {
  float ar = a.r * 255, ag = a.g * 255, ab = a.b * 255;
  float s = (p.r * ar + p.g * ag + p.b * ab) / (ar * ar + ag * ag + ab * ab);
  if (s < 0.25f) return false;
  return std::abs(p.r - s * ar) < tolerance && std::abs(p.g - s * ag) < tolerance && std::abs(p.b - s * ab) < tolerance;
}

bool Asphalt(Color32 p) {
  int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
  return hi - lo < 40 && p.b >= p.r && hi > 30 && hi < 200;
}
bool Grass(Color32 p) { return p.g > p.r + 30 && p.g > p.b + 30; }

class ToolkitDemoRender : public ::testing::Test {
 protected:
  void SetUp() override {
    display = StartOffscreen();
    RegisterToolkitDemos();
    world.AddSystem<RenderSystem>();
  }
  Picture Render(const char* scene, int frames, const std::string& png) {
    if (scene) {
      EXPECT_TRUE(world.LoadSceneNow(scene));
    }
    StepRendered(world, *display, frames);
    if (const char* dir = std::getenv("MR_BUILD_DIR")) display->Capture(std::string(dir) + "/" + png);
    return Picture::Of(*display);
  }
  Vec3 OnScreen(Vec3 world) { return Camera::main()->WorldToScreenPoint(world); }

  World world;
  std::unique_ptr<Display> display;
};

TEST_F(ToolkitDemoRender, RoadAsphaltShowsAtItsCellsOverGrass) {
  for (uint64_t seed : {1u, 3u, 8u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SeedAll(seed);
    Picture p = Render(kRoadSceneName, 2, "road_demo_" + std::to_string(seed) + ".png");
    ASSERT_EQ(p.rgba.size(), size_t(540 * 960 * 4));
    Entity* road = world.Find("Road");
    ASSERT_NE(road, nullptr);
    ASSERT_EQ(road->transform().childCount(), kRoadCells);
    // A bridge may hide a cell below it; nearly all must show, each inside the picture.
    int seen = 0;
    for (Transform* cell : road->transform().children()) {
      Vec3 at = OnScreen(cell->position() + Vec3{0, 0.1f, 0});
      EXPECT_TRUE(at.z > 0 && at.x >= 0 && at.x < p.width && at.y >= 0 && at.y < p.height)
          << cell->entity().name << " off the picture";
      seen += p.AnyNear(at, 2, Asphalt);
    }
    EXPECT_GE(seen, kRoadCells * 85 / 100);
    EXPECT_GT(p.Count(Grass), p.width * p.height / 5);
  }
}

TEST_F(ToolkitDemoRender, LevelBlocksShowTheirPaintedColours) {
  Picture p = Render(kLevelSceneName, 2, "level_demo.png");
  ASSERT_EQ(p.rgba.size(), size_t(540 * 960 * 4));
  Entity* level = world.Find("Level");
  ASSERT_NE(level, nullptr);
  struct Paint {
    const char* name;
    Color color;
  };
  const Paint paints[] = {{"wall", kLevelWall},   {"floor", kLevelFloor}, {"red", kLevelRed},
                          {"green", kLevelGreen}, {"blue", kLevelBlue},   {"yellow", kLevelYellow}};
  for (const Paint& paint : paints) {
    SCOPED_TRACE(paint.name);
    // Every tile of this colour whose top shows it; walls hide a few floor tops.
    int tiles = 0, shown = 0;
    for (Transform* tile : level->transform().children()) {
      // A filled cell's first piece is its cube, or its round post (a cylinder 2 tall).
      Transform* block = tile->GetChild(0);
      if (!block) continue;
      const std::string& shape = block->entity().name;
      auto* r = block->entity().GetComponent<MeshRenderer>();
      if ((shape != "Cube" && shape != "Cylinder") || !r || !(r->material().color() == paint.color)) continue;
      ++tiles;
      float height = block->lossyScale().y * (shape == "Cylinder" ? 2 : 1);
      float top = tile->position().y + height;
      Vec3 at = OnScreen({tile->position().x, top, tile->position().z});
      shown += p.AnyNear(at, 2, [&](Color32 c) { return LitFrom(c, paint.color); });
    }
    EXPECT_GT(tiles, 0);
    EXPECT_GE(shown, (tiles * 3 + 3) / 4);
  }
  // The picture keeps the painting's way round: its red pad top left, its blue one
  // bottom right.
  auto centroid = [&](Color col) {
    Vec2 sum;
    int n = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (LitFrom(p.At(x, y), col, 12)) sum += Vec2(float(x), float(y)), ++n;
    return n ? sum / float(n) : Vec2(-1, -1);
  };
  Vec2 red = centroid(kLevelRed), blue = centroid(kLevelBlue);
  EXPECT_TRUE(red.x < p.width / 2 && red.y > p.height / 2) << red.x << ", " << red.y;
  EXPECT_TRUE(blue.x > p.width / 2 && blue.y < p.height / 2) << blue.x << ", " << blue.y;
  // The pond in the middle of the painting is empty: the ground shows there.
  EXPECT_TRUE(LitFrom(p.At(int(OnScreen({0, 0, 0}).x), int(OnScreen({0, 0, 0}).y)), kLevelGround));
}

TEST_F(ToolkitDemoRender, EffectBurstsInItsColourThenVanishes) {
  AddDemoLight(world);
  AddOverheadCamera(world, Vec3::Zero(), 2.5f, 40, 0, kLevelSky);
  const Color col = kLevelYellow;
  Entity& effect = world.Instantiate(kEffectTemplatePath, {0, 0.5f, 0}, Quat::Identity());
  ExtensionEntity::RenMatCol(effect, col);
  auto yellow = [&](Color32 c) { return LitFrom(c, col); };
  // A fifth of a second in: the flash and its shards, all near the effect's place.
  Picture p = Render(nullptr, 12, "effect_burst.png");
  Vec3 at = OnScreen({0, 0.5f, 0});
  int near = 0, all = p.Count(yellow);
  for (int y = int(at.y) - 200; y < int(at.y) + 200; ++y)
    for (int x = int(at.x) - 200; x < int(at.x) + 200; ++x) near += yellow(p.At(x, y));
  EXPECT_GT(all, 2000);
  EXPECT_EQ(near, all);
  // Its shards shrink to nothing by the end of its second.
  p = Render(nullptr, 50, "effect_end.png");
  EXPECT_LT(p.Count(yellow), 50);
}

}  // namespace
