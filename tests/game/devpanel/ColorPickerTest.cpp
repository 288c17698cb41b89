// The colour picker on a headless canvas: colours written through Color (hue, saturation,
// value, alpha, the swatch and the square's hue corner), and drags driven frame by frame
// with pointer input, including a press where two widgets overlap.
#include <gtest/gtest.h>

#include "content/devpanel/ColorPickerContent.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/devpanel/ColorPicker.h"

using namespace engine;

namespace {

// Builds the picker on a 540 by 960 canvas and checks that its numbers, its colour and its swatch
// agree after writes and drags. Frame feeds one pointer event and steps the world once, so a drag
// is a Down, some Moves and an Up on successive frames. At turns fractions of a part's rectangle
// into the screen points those events need. One case builds a picker by hand, because its strips
// have to overlap.
void ExpectColor(Color a, Color b) {
  EXPECT_NEAR(a.r, b.r, 1e-4f);
  EXPECT_NEAR(a.g, b.g, 1e-4f);
  EXPECT_NEAR(a.b, b.b, 1e-4f);
  EXPECT_NEAR(a.a, b.a, 1e-4f);
}

struct PickerFixture : ::testing::Test {
  PickerFixture() {
    // Screen, Input and EventSystem hold static state that outlives a test, so it is set afresh
    // here. Screen and Input get the same size to keep pointer positions and canvas in one
    // coordinate system.
    Screen::width = 540;
    Screen::height = 960;
    Input::Reset();
    Input::SetScreenSize(540, 960);
    EventSystem::Reset();
    canvas = &world.CreateEntity("Canvas");
    canvas->AddComponent<Canvas>();
  }
  ~PickerFixture() override { Input::Reset(); }

  // The content's picker, centred on the screen.
  ColorPicker& Built() {
    Entity& e = BuildColorPicker(world, canvas->transform(), {0.5f, 0.5f}, {0, 0});
    world.Step(1.0f / 60);
    return *e.GetComponent<ColorPicker>();
  }
  // A screen point at (u, v) of a part's rectangle (0...1 from its lower left).
  Vec2 At(const ColorPicker& p, const char* part, float u, float v) {
    // Corner 0 is the lower left and corner 2 the upper right. Fractions are not limited: u = -1
    // lands one full width to the left of the part, which the clamping checks rely on.
    Vec3 c[4];
    p.transform().Find(part)->entity().GetComponent<RectTransform>()->GetWorldCorners(c);
    return {c[0].x + (c[2].x - c[0].x) * u, c[0].y + (c[2].y - c[0].y) * v};
  }
  void Frame(PointerEvent kind, Vec2 at) {
    // BeginFrame has to come before the event, so that the event belongs to the frame Step is
    // about to run.
    Input::BeginFrame(1.0f / 60);
    Input::FeedPointer(kind, at.x, at.y);
    world.Step(1.0f / 60);
  }
  Color Swatch(const ColorPicker& p) {
    return p.transform().Find("Result/Result")->entity().GetComponent<Image>()->color;
  }

  World world;
  Entity* canvas;
};

struct WriteCase {
  Color in;
  float h, s, v;
};

TEST_F(PickerFixture, WritingAColourSetsHueSaturationValueAndSwatch) {
  ColorPicker& p = Built();
  ExpectColor(p.Color(), {1, 0, 0, 1});
  // Hue counts sixths of the colour wheel, so blue is 4 and 6 would be red again. Grey and black
  // have no hue and read 0; black's saturation is 0 too, although its maximum is zero.
  const WriteCase cases[] = {
      {{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f},
      {{0, 0, 1, 0.25f}, 4, 1, 1},
      {{1, 0, 0.5f, 1}, 5.5f, 1, 1},  // red is the max: (0 - 0.5) / 1 wraps to 5.5
      {{0, 0, 0, 1}, 0, 0, 0},
  };
  for (const WriteCase& c : cases) {
    p.Color(c.in);
    EXPECT_NEAR(p.hue(), c.h, 1e-5f);
    EXPECT_NEAR(p.saturation(), c.s, 1e-5f);
    EXPECT_NEAR(p.value(), c.v, 1e-5f);
    EXPECT_NEAR(p.alpha(), c.in.a, 1e-5f);
    ExpectColor(Swatch(p), c.in);
    ExpectColor(p.Color(), c.in);
  }
  // The last case left black with hue 0, so blue is written again before the square is read. Its
  // corner pixel is opaque although the written alpha is 0.25.
  p.Color({0, 0, 1, 0.25f});
  const auto& tex = *p.saturationValueTexture();
  ExpectColor(tex.GetPixel(1, 1), {0, 0, 1, 1});  // upper right: the pure hue
  ExpectColor(tex.GetPixel(0, 1), Color::White());
  ExpectColor(tex.GetPixel(0, 0), Color::Black());
}

TEST_F(PickerFixture, DraggingTheSquareFollowsThePointerUntilRelease) {
  ColorPicker& p = Built();
  Frame(PointerEvent::Down, At(p, "SaturationValue", 0.5f, 0.5f));
  EXPECT_NEAR(p.saturation(), 1, 1e-5f) << "the press frame only starts the drag";
  // The point is the same as in the press frame; this is the first frame that reads the pointer
  // into saturation and value.
  Frame(PointerEvent::Move, At(p, "SaturationValue", 0.5f, 0.5f));
  EXPECT_NEAR(p.saturation(), 0.5f, 0.01f);
  EXPECT_NEAR(p.value(), 0.5f, 0.01f);
  // Red is s * v + v * (1 - s) = 0.25 + 0.25 = 0.5, and the other two channels are v * (1 - s) =
  // 0.25.
  ExpectColor(p.Color(), {0.5f * 0.5f + 0.25f, 0.25f, 0.25f, 1});  // red hue at s 0.5, v 0.5
  Frame(PointerEvent::Move, At(p, "SaturationValue", -1, -1));     // past the corner: clamped
  ExpectColor(p.Color(), {0, 0, 0, 1});
  const Vec3 knob = p.transform().Find("SaturationValue/Knob")->localPosition();
  EXPECT_NEAR(knob.x, 0, 1e-3f);
  EXPECT_NEAR(knob.y, 0, 1e-3f);
  // The drag has just passed through black, which has no hue of its own. Getting full red back
  // shows that the picker kept its hue meanwhile.
  Frame(PointerEvent::Up, At(p, "SaturationValue", 1, 1));  // the release frame still counts
  ExpectColor(p.Color(), {1, 0, 0, 1});
  Frame(PointerEvent::Move, At(p, "SaturationValue", 0, 0));
  ExpectColor(p.Color(), {1, 0, 0, 1});  // idle after the release
}

TEST_F(PickerFixture, HueDraggedToTheTopIsRedAgain) {
  ColorPicker& p = Built();
  Frame(PointerEvent::Down, At(p, "Hue", 0.5f, 0.5f));
  Frame(PointerEvent::Move, At(p, "Hue", 0.5f, 0.5f));
  // Half the strip's height is half of the 0...6 range, hence 3.
  EXPECT_NEAR(p.hue(), 3, 0.05f);
  ExpectColor(p.Color(), {0, 1, 1, 1});  // cyan
  // Twice the strip's height clamps to 6, which gives the same red as 0 while hue() still reports
  // 6.
  Frame(PointerEvent::Move, At(p, "Hue", 0.5f, 2));
  EXPECT_NEAR(p.hue(), 6, 1e-4f);
  ExpectColor(p.Color(), {1, 0, 0, 1});
  Frame(PointerEvent::Up, At(p, "Hue", 0.5f, 2));
}

TEST_F(PickerFixture, AlphaDragKeepsTheColourAndPressesOutsideDoNothing) {
  ColorPicker& p = Built();
  p.Color({0, 1, 0, 1});
  Frame(PointerEvent::Down, {5, 5});
  Frame(PointerEvent::Up, {5, 5});
  ExpectColor(p.Color(), {0, 1, 0, 1});
  Frame(PointerEvent::Down, At(p, "Alpha", 0.25f, 0.5f));
  // The press only starts the drag; it is this release frame that sets alpha to 0.25.
  Frame(PointerEvent::Up, At(p, "Alpha", 0.25f, 0.5f));
  ExpectColor(p.Color(), {0, 1, 0, 0.25f});
  ExpectColor(Swatch(p), {0, 1, 0, 0.25f});
}

// A picker whose alpha strip lies over part of the hue strip.
TEST_F(PickerFixture, WhereWidgetsOverlapTheHueStripTakesThePress) {
  Entity& root = world.CreateEntity("ColorPicker", &canvas->transform());
  auto& rr = root.AddComponent<RectTransform>();
  // With anchors and pivot at the lower left, the positions given to the parts below equal screen
  // positions.
  rr.anchorMin = rr.anchorMax = rr.pivot = {0, 0};
  rr.sizeDelta = {400, 400};
  auto part = [&](const char* name, Vec2 at, Vec2 size, Transform& parent) -> Entity& {
    Entity& e = world.CreateEntity(name, &parent);
    auto& rt = e.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    e.AddComponent<Image>();
    world.CreateEntity("Knob", &e.transform()).AddComponent<RectTransform>();
    return e;
  };
  part("SaturationValue", {0, 100}, {200, 200}, root.transform());
  part("Hue", {220, 0}, {30, 300}, root.transform());
  part("Alpha", {0, 0}, {300, 30}, root.transform());
  Entity& result = world.CreateEntity("Result", &root.transform());
  world.CreateEntity("Result", &result.transform()).AddComponent<Image>();
  // The picker is added last, so that its named parts and their knobs exist before it does.
  ColorPicker& p = root.AddComponent<ColorPicker>();
  world.Step(1.0f / 60);
  // The hue strip covers x 220 to 250 and y 0 to 300, the alpha strip x 0 to 300 and y 0 to 30.
  // Height 15 on the hue strip gives 15 / 300 * 6 = 0.3.
  Frame(PointerEvent::Down, {235, 15});  // inside both the alpha strip and the hue strip
  Frame(PointerEvent::Up, {235, 15});
  EXPECT_NEAR(p.hue(), 15.0f / 300 * 6, 1e-4f);
  EXPECT_NEAR(p.alpha(), 1, 1e-5f) << "alpha untouched";
}

}  // namespace
