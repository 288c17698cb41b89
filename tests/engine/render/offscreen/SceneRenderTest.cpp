// Offscreen pictures of small scenes, checked by coarse facts: colours at places and
// counts of pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderers.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Entity.h"
#include "tests/support/Picture.h"

namespace engine {
namespace {

bool Reddish(Color32 c) { return c.r > 120 && c.g < 60 && c.b < 60; }
bool Bright(Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }

class SceneRender : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("DISPLAY");
    display = CreateHeadlessDisplay({});
    camera = &world.CreateEntity("Main Camera").AddComponent<Camera>();
    camera->entity().tag = "MainCamera";
    camera->transform().SetPosition({0, 0, -5});
    camera->backgroundColor = Color::Black();
    Entity& sun = world.CreateEntity("Sun");
    sun.AddComponent<Light>();
    sun.transform().SetRotation(Quat::Euler(30, 20, 0));
    system = &world.AddSystem<RenderSystem>();
  }

  Picture Render() {
    EXPECT_TRUE(display->BeginRender());
    system->Render(world);
    display->Present();
    return Picture::Of(*display);
  }

  World world;
  std::unique_ptr<Display> display;
  Camera* camera = nullptr;
  RenderSystem* system = nullptr;
};

TEST_F(SceneRender, RedCubeInTheMiddleShowsRedAtTheCentreOnly) {
  Entity& cube = CreatePrimitive(world, PrimitiveType::Cube);
  cube.GetComponent<MeshRenderer>()->material().SetColor(Color::Red());
  cube.transform().SetRotation(Quat::Euler(20, 30, 0));
  Picture p = Render();
  EXPECT_TRUE(Reddish(p.At(270, 480)));
  EXPECT_EQ(p.At(10, 10).r, 0);  // background in the corners
  EXPECT_EQ(p.At(530, 950).r, 0);
  int red = p.Count({0, 0, 540, 960}, Reddish);
  EXPECT_GT(red, 5000);
  EXPECT_LT(red, 540 * 960 / 4);
  if (const char* dir = std::getenv("MR_BUILD_DIR")) display->Capture(std::string(dir) + "/render_red_cube.png");
}

TEST_F(SceneRender, LitFacesDifferAndBackFacesAreCulled) {
  Entity& cube = CreatePrimitive(world, PrimitiveType::Cube);
  cube.transform().SetRotation(Quat::Euler(25, 40, 0));
  Picture p = Render();
  // Two visible faces at different angles to the light get different brightness.
  Color32 left = p.At(250, 470), right = p.At(295, 470);
  EXPECT_NE(left.r, right.r);
  // From inside the cube every face is a back face: nothing is drawn.
  camera->transform().SetPosition({0, 0, 0});
  Picture inside = Render();
  EXPECT_EQ(inside.Count({0, 0, 540, 960}, [](Color32 c) { return c.r > 0; }), 0);
}

TEST_F(SceneRender, FadeMaterialBlendsOverWhatIsBehind) {
  Entity& back = CreatePrimitive(world, PrimitiveType::Quad);
  back.transform().SetLocalScale({4, 4, 1});
  back.transform().SetPosition({0, 0, 2});
  auto& bm = back.GetComponent<MeshRenderer>()->material();
  bm.shader = "Unlit/Color";
  bm.SetColor({0, 0, 1, 1});
  Entity& front = CreatePrimitive(world, PrimitiveType::Quad);
  auto& fm = front.GetComponent<MeshRenderer>()->material();
  fm.shader = "Unlit/Color";
  fm.SetRenderMode(RenderMode::Fade);
  fm.SetColor({1, 0, 0, 0.5f});
  Picture p = Render();
  Color32 c = p.At(270, 480);
  EXPECT_NEAR(c.r, 128, 3);
  EXPECT_NEAR(c.b, 127, 3);
}

TEST_F(SceneRender, WorldTextAndScreenTextLeaveTextPixelsWhereTheyAre) {
  Entity& label = world.CreateEntity("Label");
  auto& text = label.AddComponent<TextMesh>();
  text.text = "<color=yellow>Sell</color> HIGH";
  text.fontSize = 10;
  label.transform().SetPosition({0, 1, 0});
  Draw2D::Text("Market Road", {20, 40, 500, 60}, {.fontSize = 40, .color = Color::White()});
  Picture p = Render();
  auto yellow = [](Color32 c) { return c.r > 180 && c.g > 180 && c.b < 80; };
  // World label: above the centre of the screen, yellow word on the left, white on the right.
  Vec3 at = camera->WorldToScreenPoint({0, 1, 0});
  EXPECT_GT(p.Count({at.x - 200, at.y - 30, 200, 60}, yellow), 50);
  EXPECT_GT(p.Count({at.x, at.y - 30, 200, 60}, Bright), 50);
  EXPECT_EQ(p.Count({0, at.y - 60, 540, 120}, [](Color32 c) { return c.b > 180 && c.r < 100; }), 0);
  // Screen text: white pixels in its box, none in the empty band above it.
  EXPECT_GT(p.Count({20, 40, 500, 60}, Bright), 200);
  EXPECT_EQ(p.Count({0, 150, 540, 100}, Bright), 0);
  // The 2D list is drawn once: the next frame without new commands has no screen text.
  Picture next = Render();
  EXPECT_EQ(next.Count({20, 40, 500, 60}, Bright), 0);
}

TEST_F(SceneRender, Draw2DQuadsKeepOrderRotationAndClip) {
  Draw2D::Quad({100, 100, 100, 100}, Color::Red());
  Draw2D::Quad({150, 150, 100, 100}, Color::Green());  // drawn later: covers the overlap
  Draw2D::Quad({300, 600, 100, 100}, Color::Blue(), nullptr,
               {.uv = {0, 0, 1, 1}, .rotation = 45, .pivot = {350, 650}, .clip = {}});
  Draw2D::Quad({300, 300, 200, 200}, Color::White(), nullptr,
               {.uv = {0, 0, 1, 1}, .rotation = 0, .pivot = {}, .clip = {300, 300, 50, 50}});
  Picture p = Render();
  EXPECT_EQ(p.At(120, 120).r, 255);
  EXPECT_EQ(p.At(175, 175).g, 255);
  EXPECT_EQ(p.At(175, 175).r, 0);
  EXPECT_EQ(p.At(350, 715).b, 255);  // a rotated square reaches past its unrotated top
  EXPECT_EQ(p.At(305, 605).b, 0);    // and leaves its corner
  EXPECT_TRUE(Bright(p.At(320, 320)));
  EXPECT_FALSE(Bright(p.At(400, 400)));
}

TEST(RenderWithoutContext, RunsOverlaysAndDropsThe2DList) {
  World world;
  auto& system = world.AddSystem<RenderSystem>();
  int ran = 0;
  system.AddOverlay(1, [&](World&) { ++ran, Draw2D::Quad({0, 0, 10, 10}, Color::Red()); });
  system.Render(world);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(Draw2D::List().batches.empty());
}

}  // namespace
}  // namespace engine
