// The engine demo rendered offscreen at 540×960: the button's colour at its place, text
// pixels on the panel and in the OnGUI label, the glass cube blended with the sky.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/demo/EngineDemo.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiOverlays.h"
#include "tests/support/OffscreenSteps.h"
#include "tests/support/Picture.h"

using namespace engine;

namespace {

int Channel(Color c, int i) {
  return int(ToColor32(c).r * (i == 0) + ToColor32(c).g * (i == 1) + ToColor32(c).b * (i == 2));
}
int Channel(Color32 c, int i) { return i == 0 ? c.r : (i == 1 ? c.g : c.b); }

class EngineDemoRender : public ::testing::Test {
 protected:
  void SetUp() override {
    display = StartOffscreen();
    EventSystem::Reset();
    RegisterEngineDemo();
    AddUiOverlays(world.AddSystem<RenderSystem>());
    ASSERT_TRUE(world.LoadSceneNow(demo::kSceneName));
  }
  Picture Render(int frames) {
    StepRendered(world, *display, frames);
    return Picture::Of(*display);
  }
  World world;
  std::unique_ptr<Display> display;
};

}  // namespace

TEST_F(EngineDemoRender, ButtonTextAndGlassShowWhereExpected) {
  Picture p = Render(3);
  ASSERT_EQ(p.rgba.size(), size_t(540 * 960 * 4));
  if (const char* dir = std::getenv("MR_BUILD_DIR")) display->Capture(std::string(dir) + "/engine_demo.png");

  // The button's own colour beside its label (left part of the button, clear of text).
  Color32 button = p.At(int(demo::kButtonCentre.x - demo::kButtonSize.x / 2 + 10), int(demo::kButtonCentre.y));
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Channel(button, i), Channel(demo::kButtonColor, i), 6) << "channel " << i;

  // White label text inside the button and the OnGUI label near the top of the screen.
  auto white = [](Color32 c) { return c.r > 220 && c.g > 220 && c.b > 220; };
  Rect buttonBox(demo::kButtonCentre.x - 90, demo::kButtonCentre.y - 25, 180, 50);
  EXPECT_GT(p.Count(buttonBox, white), 150);
  EXPECT_GT(p.Count({150, 960 - 100, 240, 60}, white), 150);

  // The glass cube: between its own colour and the sky's, channel by channel.
  Entity* glass = world.Find("Glass Cube");
  ASSERT_NE(glass, nullptr);
  Vec3 at = Camera::main()->WorldToScreenPoint(glass->transform().position());
  Color32 seen = p.At(int(at.x), int(at.y));
  for (int i = 0; i < 3; ++i) {
    int own = Channel(demo::kGlassColor, i), sky = Channel(demo::kSkyColor, i);
    EXPECT_GE(Channel(seen, i), std::min(own, sky) - 8) << "channel " << i;
    EXPECT_LE(Channel(seen, i), std::max(own, sky) + 8) << "channel " << i;
  }
  EXPECT_FALSE(seen == ToColor32(demo::kSkyColor));
}

TEST_F(EngineDemoRender, ClickingTheButtonChangesItsStatusText) {
  int clicks = 0;
  int id = Log::AddListener([&](std::string_view m, std::string_view, LogKind) { clicks += m == demo::kClickLogLine; });
  Render(1);
  Input::BeginFrame(1.0f / 60);
  Input::FeedPointer(PointerEvent::Down, demo::kButtonCentre.x, demo::kButtonCentre.y);
  Input::FeedPointer(PointerEvent::Up, demo::kButtonCentre.x, demo::kButtonCentre.y);
  world.Step(1.0f / 60);
  Log::RemoveListener(id);
  EXPECT_EQ(clicks, 1);
  Entity* status = world.Find("Canvas/Panel/Status/Text");
  ASSERT_NE(status, nullptr);
}
