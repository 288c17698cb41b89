// What the canvas and the GUI pass put in the 2D list (no GL needed): positions with the
// GUI's top-left origin, rotation about a pivot, the global tint, selectable tints and fills.
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/render/Draw2D.h"
#include "engine/ui/CanvasDraw.h"
#include "engine/ui/Gui.h"

using namespace engine;

namespace {

// The four corners of quad i in the list.
std::vector<Vec2> Corners(int quad) {
  const auto& v = Draw2D::List().vertices;
  std::vector<Vec2> out;
  for (int k = 0; k < 4; ++k) out.push_back(v[quad * 4 + k].position);
  return out;
}

void ExpectPoint(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

struct GuiDrawing : ::testing::Test {
  GuiDrawing() {
    Screen::width = 540;
    Screen::height = 960;
    Draw2D::Clear();
    Gui::BeginPass();
  }
  ~GuiDrawing() override { Draw2D::Clear(); }
  std::shared_ptr<Texture2D> tex = std::make_shared<Texture2D>(2, 2);
};

}  // namespace

TEST_F(GuiDrawing, TopLeftOriginMapsToTheBottomLeftList) {
  Gui::DrawTexture({10, 20, 100, 50}, tex);
  auto c = Corners(0);
  ExpectPoint(c[0], {10, 960 - 70});   // lower left
  ExpectPoint(c[2], {110, 960 - 20});  // upper right
}

TEST_F(GuiDrawing, RotationAboutPivotAndRestore) {
  GuiMatrix saved = Gui::matrix;
  Gui::RotateAroundPivot(90, {100, 100});  // clockwise on screen
  // A point right of the pivot goes below it (y grows downward in GUI space).
  Vec2 p = Gui::matrix.Apply({150, 100});
  ExpectPoint(p, {100, 150});
  ExpectPoint(Gui::matrix.Apply({100, 100}), {100, 100});
  Gui::RotateAroundPivot(90, {100, 100});
  ExpectPoint(Gui::matrix.Apply({150, 100}), {50, 100});  // composed: half a turn
  Gui::matrix = saved;
  Gui::DrawTexture({0, 0, 10, 10}, tex);
  auto c = Corners(0);
  ExpectPoint(c[0], {0, 950});
}

TEST_F(GuiDrawing, RotatedTextureIsTurnedClockwiseOnScreen) {
  Gui::RotateAroundPivot(90, {50, 50});
  Gui::DrawTexture({0, 40, 100, 20}, tex);  // a wide bar centred on the pivot
  auto c = Corners(0);
  // Turned a quarter: it now stands upright, 20 wide and 100 tall, still centred.
  float w = std::fabs(c[0].x - c[2].x), h = std::fabs(c[0].y - c[2].y);
  EXPECT_NEAR(w, 20, 1e-3f);
  EXPECT_NEAR(h, 100, 1e-3f);
  ExpectPoint((c[0] + c[2]) * 0.5f, {50, 910});
}

TEST_F(GuiDrawing, GlobalColourTintsAndNullTextureDrawsNothing) {
  Gui::color = {1, 0, 0, 0.5f};
  Gui::DrawTexture({0, 0, 10, 10}, nullptr);
  EXPECT_TRUE(Draw2D::List().vertices.empty());
  Gui::DrawTexture({0, 0, 10, 10}, tex);
  EXPECT_EQ(Draw2D::List().vertices[0].color, ToColor32({1, 0, 0, 0.5f}));
  Gui::BeginPass();
  EXPECT_EQ(Gui::color, Color::White());
}

TEST_F(GuiDrawing, LabelBackgroundAndMeasuredSize) {
  GuiStyle style;
  style.fontSize = 20;
  style.background = tex;
  Gui::Label({0, 0, 200, 40}, "", style);
  EXPECT_EQ(Draw2D::List().vertices.size(), 4u);  // the background only
  if (!Font::Default()) GTEST_SKIP() << "no default font installed";
  Vec2 one = style.CalcSize("Bob");
  Vec2 two = style.CalcSize("Bob Bob");
  EXPECT_GT(one.x, 0);
  EXPECT_GT(two.x, one.x * 1.8f);
  EXPECT_NEAR(style.CalcSize("<color=whitte>Bob</color>").x, one.x, 1e-3f);  // tags take no room
  style.wordWrap = true;
  EXPECT_GT(style.CalcHeight("a long line that must wrap in a narrow box", 60), one.y * 2);
}

using CanvasDrawing = uitest::UiFixture;

TEST_F(CanvasDrawing, ButtonQuadAtItsPlaceTintedByState) {
  Button& b = MakeButton("B", 270, 480, 100, 50);
  b.entity().GetComponent<Image>()->color = {0, 1, 0, 1};
  b.colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
  Down(270, 480);
  Draw2D::Clear();
  canvas->LayOut();
  DrawCanvas(*canvas);
  auto c = Corners(0);
  ExpectPoint(c[0], {220, 455});
  ExpectPoint(c[2], {320, 505});
  EXPECT_EQ(Draw2D::List().vertices[0].color, ToColor32({0, 0.5f, 0, 1}));
  Draw2D::Clear();
}

TEST_F(CanvasDrawing, HorizontalFillDrawsOnlyItsPart) {
  Entity& bar = Widget("Bar", 270, 480, 200, 20);
  Image& img = bar.AddComponent<Image>();
  img.type = ImageType::Filled;
  img.fillAmount = 0.25f;
  Draw2D::Clear();
  canvas->LayOut();
  DrawCanvas(*canvas);
  auto c = Corners(0);
  ExpectPoint(c[0], {170, 470});
  ExpectPoint(c[2], {220, 490});
  img.fillAmount = 0;
  Draw2D::Clear();
  DrawCanvas(*canvas);
  EXPECT_TRUE(Draw2D::List().vertices.empty());
}

TEST_F(CanvasDrawing, SlicedImageKeepsCornersAndStretchesTheMiddle) {
  Entity& panel = Widget("Panel", 270, 480, 200, 100);
  Image& img = panel.AddComponent<Image>();
  auto sprite = Sprite::Create(std::make_shared<Texture2D>(21, 21), Rect(0, 0, 21, 21), {0.5f, 0.5f}, 1);
  sprite->border = {10, 10, 10, 10};
  img.sprite = sprite;
  img.type = ImageType::Sliced;
  Draw2D::Clear();
  canvas->LayOut();
  DrawCanvas(*canvas);
  ASSERT_EQ(Draw2D::List().vertices.size(), 9u * 4);
  auto corner = Corners(0);  // lower left, 10 × 10 at the panel's corner
  ExpectPoint(corner[0], {170, 430});
  ExpectPoint(corner[2], {180, 440});
  auto middle = Corners(4);
  ExpectPoint(middle[0], {180, 440});
  ExpectPoint(middle[2], {360, 520});
  const auto& v = Draw2D::List().vertices;
  EXPECT_NEAR(v[16].uv.x, 10 / 21.0f, 1e-5f);  // the middle shows the one middle column
  EXPECT_NEAR(v[18].uv.x, 11 / 21.0f, 1e-5f);
  // A panel as high as the two borders: the middle row has no height and is not drawn.
  panel.GetComponent<RectTransform>()->sizeDelta = {200, 20};
  Draw2D::Clear();
  canvas->LayOut();
  DrawCanvas(*canvas);
  EXPECT_EQ(Draw2D::List().vertices.size(), 6u * 4);
  Draw2D::Clear();
}
