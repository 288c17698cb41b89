// PrimitiveShape on screen: its per-frame rebuild reaches the renderer, checked on offscreen
// frames by coarse facts (coloured pixels where the shape is, background in a torus's hole).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderers.h"
#include "engine/render/Screen.h"
#include "engine/scene/Entity.h"
#include "engine/scene/World.h"
#include "game/behaviours/PrimitiveShape.h"

using namespace engine;

namespace {

constexpr int kSize = 200;

bool Reddish(const uint8_t* px) { return px[0] > 60 && px[1] < 40 && px[2] < 40; }

class PrimitiveShapeRender : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("DISPLAY");
    display = CreateHeadlessDisplay({.width = kSize, .height = kSize});
    Screen::width = Screen::height = kSize;
    Camera& camera = world.CreateEntity("Main Camera").AddComponent<Camera>();
    camera.entity().tag = "MainCamera";
    camera.transform().SetPosition({0, 3, 0});
    camera.transform().SetRotation(Quat::Euler(90, 0, 0));  // looking straight down
    camera.backgroundColor = Color::Black();
    world.CreateEntity("Sun").AddComponent<Light>().transform().SetRotation(Quat::Euler(60, 0, 0));
    world.AddSystem<RenderSystem>();
    world.SetRenderingEnabled(true);
    Entity& e = world.CreateEntity("Shape");
    e.AddComponent<MeshFilter>();
    e.AddComponent<MeshRenderer>();
    shape = &e.AddComponent<PrimitiveShape>();
  }

  // One frame of the world, drawn; pixels top row first.
  std::vector<uint8_t> Frame() {
    EXPECT_TRUE(display->BeginRender());
    world.Step(1.0f / 60);
    display->Present();
    return display->ReadFrame();
  }
  int RedIn(const std::vector<uint8_t>& px, int x0, int y0, int size) const {
    int n = 0;
    for (int y = y0; y < y0 + size; ++y)
      for (int x = x0; x < x0 + size; ++x) n += Reddish(&px[(size_t(y) * kSize + x) * 4]);
    return n;
  }

  World world;
  std::unique_ptr<Display> display;
  PrimitiveShape* shape = nullptr;
};

TEST_F(PrimitiveShapeRender, EachFramesRebuildIsWhatIsDrawn) {
  shape->type = PrimitiveShapeType::UvSphere;
  Frame();  // the first frame makes the mesh and its material
  shape->entity().GetComponent<MeshRenderer>()->material().SetColor(Color::Red());
  auto sphere = Frame();
  EXPECT_EQ(RedIn(sphere, 95, 95, 10), 100);  // the sphere covers the centre
  EXPECT_EQ(RedIn(sphere, 0, 0, 10), 0);

  shape->type = PrimitiveShapeType::Torus;
  shape->torusMajorRadius = 0.6f;
  shape->torusMinorRadius = 0.2f;
  auto torus = Frame();
  EXPECT_EQ(RedIn(torus, 95, 95, 10), 0);  // the hole
  // A ring of radius 0.6 seen from 3 units up: its tube crosses the line through the centre.
  int ring = 0;
  for (int x = 0; x < kSize; ++x) ring += Reddish(&torus[(size_t(100) * kSize + x) * 4]);
  EXPECT_GT(ring, 10);
  if (const char* dir = std::getenv("MR_BUILD_DIR")) display->Capture(std::string(dir) + "/render_primitive_torus.png");
}

}  // namespace
