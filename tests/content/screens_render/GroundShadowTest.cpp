// Characters, buyers and stalls stand on soft ground shadows: with the shadows drawn the
// ground at each one's feet is darker than without them, and the shadows of the whole
// frame cost one draw call.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderers.h"
#include "tests/content/screens/RenderedMain.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Picture.h"

namespace {

int Brightness(engine::Color32 c) { return c.r + c.g + c.b; }
constexpr float kNear = 30;  // world units from the camera

class GroundShadows : public RenderedMain {
 protected:
  void SetUp() override {
    RenderedMain::SetUp();
    screens.Press("PlayButton");
    game.Step(150);                                 // the first stalls come near
    game.world().Find("Canvas")->SetActive(false);  // the scene alone
  }
  Picture Shoot() {
    game.world().SetRenderingEnabled(display->BeginRender());
    game.world().Step(0);
    display->Present();
    game.world().SetRenderingEnabled(false);
    return Picture::Of(*display);
  }
  std::vector<engine::Renderer*> Shadows() {
    std::vector<engine::Renderer*> out;
    for (engine::Renderer* r : engine::Renderer::Active())
      if (r->entity().name == "GroundShadow") out.push_back(r);
    return out;
  }
};

TEST_F(GroundShadows, DarkenTheGroundUnderThePlayerStallsAndBuyers) {
  const auto shadows = Shadows();
  ASSERT_GE(shadows.size(), 3u) << "the player and the traders of the first tiles";
  const Picture with = Shoot();
  if (const char* dir = std::getenv("MR_BUILD_DIR")) display->Capture(std::string(dir) + "/screens/shadows.png");
  const int drawsWith = game.world().FindSystem<engine::RenderSystem>()->lastStats().drawCalls;
  for (engine::Renderer* r : shadows) r->SetEnabled(false);
  const Picture without = Shoot();
  const int drawsWithout = game.world().FindSystem<engine::RenderSystem>()->lastStats().drawCalls;
  EXPECT_EQ(drawsWith, drawsWithout + 1) << "every shadow in one draw";
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  int checked = 0;
  for (engine::Renderer* r : shadows) {
    const engine::Entity& owner = r->transform().parent()->entity();
    // In front of the feet, toward the camera, where the body does not cover the ground.
    const engine::Transform& disc = r->transform();
    const engine::Vec3 at =
        cam->WorldToScreenPoint(disc.position() + engine::Vec3{0, 0, -0.75f * std::fabs(disc.lossyScale().z)});
    // Near enough for the shadow to cover pixels, and on the screen.
    if (at.z <= 0 || at.z > kNear || at.x < 0 || at.y < 0 || at.x >= with.width || at.y >= with.height) continue;
    EXPECT_LT(Brightness(with.At(at)), Brightness(without.At(at)) * 0.9f) << owner.name << " at depth " << at.z;
    ++checked;
  }
  EXPECT_GE(checked, 3);
}

}  // namespace
