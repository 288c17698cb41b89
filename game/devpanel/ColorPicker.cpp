// The colour picker's set-up, textures and drag states.
#include "game/devpanel/ColorPicker.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Scalar.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::Entity;
using engine::Vec2;
using engine::Vec3;
using Col = engine::Color;

namespace {

// Lets the user mix a colour on a hue strip, a saturation/value square and an alpha strip. Setup
// finds the widgets, builds their textures, splits the input colour into hue, saturation, value
// and alpha, and places the knobs. From then on Update calls whichever state the `update` member
// pointer holds: Idle, or the drag that a press started. A hue change must go through ApplyHue
// before ApplySaturationValue, because the blend reads the corner colour that ApplyHue writes.
void SetSprite(Entity* e, const std::shared_ptr<engine::Texture2D>& tex, engine::Rect rect) {
  if (auto* image = e ? e->GetComponent<engine::Image>() : nullptr)
    image->sprite = engine::Sprite::Create(tex, rect, {0.5f, 0.5f});
}

}  // namespace

void ColorPicker::Awake() { Setup({1, 0, 0, 1}); }

void ColorPicker::Update() { (this->*update)(); }

// Runs the whole Setup again, which also ends a drag in progress by returning to Idle.
void ColorPicker::Color(Col value) { Setup(value); }

Entity* ColorPicker::Go(const char* name) const {
  engine::Transform* t = tf().Find(name);
  return t ? &t->entity() : nullptr;
}

Vec2 ColorPicker::GetWidgetSize(Entity* e) const {
  auto* rt = e ? e->GetComponent<engine::RectTransform>() : nullptr;
  return rt ? rt->rect().Size() : Vec2{};
}

// The result is clamped to the rect even when the pointer is outside, so a drag can ignore the
// return value and stick to the edge: on a rect from 0 to 200, x 230 gives 200 and false. Without
// a RectTransform the result is left untouched.
bool ColorPicker::GetLocalMouse(Entity* e, Vec2& result) const {
  auto* rt = e ? e->GetComponent<engine::RectTransform>() : nullptr;
  if (!rt) return false;
  const Vec3 local = e->transform().InverseTransformPoint(engine::Input::mousePosition());
  const engine::Rect r = rt->rect();
  const Vec2 p{local.x, local.y};
  result = {engine::Clamp(p.x, r.xMin(), r.xMax()), engine::Clamp(p.y, r.yMin(), r.yMax())};
  return r.Contains(p);
}

// The widget sizes come from the layout, so the canvas is laid out first.
void ColorPicker::Setup(Col input) {
  if (auto* canvas = entity().GetComponentInParent<engine::Canvas>()) canvas->LayOut();
  sv_ = Go("SaturationValue");
  hueGo_ = Go("Hue");
  alphaGo_ = Go("Alpha");
  result_ = Go("Result/Result");
  hueColors_ = {Col{1, 0, 0, 1}, Col{1, 1, 0, 1}, Col{0, 1, 0, 1}, Col{0, 1, 1, 1}, Col{0, 0, 1, 1}, Col{1, 0, 1, 1}};
  // Indexed as 2 * row + column from the bottom left; entry 3 is the pure hue, which ApplyHue
  // replaces.
  svColors_ = {Col{0, 0, 0, 1}, Col{0, 0, 0, 1}, Col{1, 1, 1, 1}, hueColors_[0]};
  BuildTextures();
  // The drags divide by these stored sizes, so a widget resized later needs another Setup.
  hueSize_ = GetWidgetSize(hueGo_.Get());
  alphaSize_ = GetWidgetSize(alphaGo_.Get());
  svSize_ = GetWidgetSize(sv_.Get());
  alpha_ = input.a;
  RGBToHSV(input, hue_, saturation_, value_);
  ApplyHue();
  ApplySaturationValue();
  PlaceKnob("SaturationValue/Knob", saturation_ * svSize_.x, value_ * svSize_.y, false, false);
  // Hue runs from 0 to 6, one unit per colour step: green is 2, which sits at 100 on a strip 300
  // high.
  PlaceKnob("Hue/Knob", 0, hue_ / 6 * hueSize_.y, true, false);
  PlaceKnob("Alpha/Knob", alpha_ * alphaSize_.x, 0, false, true);
  update = &ColorPicker::Idle;
}

// Hue: 1×7, the six hues and red again, cut from the first row's centre to the last's.
// Alpha: 2×1, transparent to opaque white. Square: 2×2 of the corner colours.
void ColorPicker::BuildTextures() {
  auto hueTex = std::make_shared<engine::Texture2D>(1, 7);
  for (int i = 0; i < 7; ++i) hueTex->SetPixel(0, i, hueColors_[i % 6]);
  hueTex->Apply();
  // Cutting half a row at each end leaves six equal centre-to-centre steps, matching the hue range
  // of 0 to 6.
  SetSprite(hueGo_.Get(), hueTex, {0, 0.5f, 1, 6});

  auto alphaTex = std::make_shared<engine::Texture2D>(2, 1);
  alphaTex->SetPixel(0, 0, {1, 1, 1, 0});
  alphaTex->SetPixel(1, 0, {1, 1, 1, 1});
  alphaTex->Apply();
  SetSprite(alphaGo_.Get(), alphaTex, {0.5f, 0, 1, 1});

  svTexture_ = std::make_shared<engine::Texture2D>(2, 2);
  ResetSaturationValueTexture();
  SetSprite(sv_.Get(), svTexture_, {0.5f, 0.5f, 1, 1});
}

// Lower row black; upper row white on the left, the pure hue on the right.
void ColorPicker::ResetSaturationValueTexture() {
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) svTexture_->SetPixel(j, i, svColors_[2 * i + j]);
  svTexture_->Apply();
}

void ColorPicker::ApplyHue() {
  // The clamp keeps hue 6, the top of the strip, in the last segment with t = 1, which ends on
  // red. Hue 1.5 gives i = 1 and t = 0.5, halfway from yellow to green: (0.5, 1, 0).
  const int i = engine::Clamp(static_cast<int>(hue_), 0, 5);
  const float t = engine::Clamp01(hue_ - i);
  const Col a = hueColors_[i], b = hueColors_[(i + 1) % 6];
  svColors_[3] = a + (b - a) * t;
  ResetSaturationValueTexture();
}

void ColorPicker::ApplySaturationValue() {
  const float s = saturation_, v = value_;
  // Bilinear mix of the four corners, with weights that add up to 1. For pure red, s = 1 and v =
  // 0.5 give half black and half red: (0.5, 0, 0).
  Col rgb = svColors_[0] * ((1 - s) * (1 - v)) + svColors_[1] * (s * (1 - v)) + svColors_[2] * ((1 - s) * v) +
            svColors_[3] * (s * v);
  rgb.a = alpha_;
  if (auto* swatch = result_ ? result_->GetComponent<engine::Image>() : nullptr) swatch->color = rgb;
  color = rgb;
}

// keepX and keepY hold the knob's present coordinate on the axis it does not slide along; z is set
// to 0.
void ColorPicker::PlaceKnob(const char* knob, float x, float y, bool keepX, bool keepY) {
  Entity* e = Go(knob);
  if (!e) return;
  const Vec3 p = e->transform().localPosition();
  e->transform().SetLocalPosition({keepX ? p.x : x, keepY ? p.y : y, 0});
}

void ColorPicker::RGBToHSV(Col c, float& h, float& s, float& v) {
  const float max = std::fmax(c.r, std::fmax(c.g, c.b));
  const float min = std::fmin(c.r, std::fmin(c.g, c.b));
  const float delta = max - min;
  // Grey has no hue, and taking 0 here avoids dividing by a zero delta.
  if (delta == 0)
    h = 0;
  else if (c.r == max) {
    // Negative when blue exceeds green: magenta (1, 0, 1) gives -1, moved up to 5, its index in
    // hueColors_.
    h = (c.g - c.b) / delta;
    if (h < 0) h += 6;
  } else if (c.g == max)
    h = (c.b - c.r) / delta + 2;
  else
    h = (c.r - c.g) / delta + 4;
  // Black has a maximum of 0, so its saturation is set to 0 instead of dividing.
  s = max == 0 ? 0 : delta / max;
  v = max;
}

// Idle: a press starts the drag of the first widget under it (hue, square, alpha).
void ColorPicker::Idle() {
  if (!IsDown()) return;
  Vec2 p;
  // Only the state changes here; the drag reads the pointer afresh at the next Update.
  if (GetLocalMouse(hueGo_.Get(), p))
    update = &ColorPicker::DragHue;
  else if (GetLocalMouse(sv_.Get(), p))
    update = &ColorPicker::DragSaturationValue;
  else if (GetLocalMouse(alphaGo_.Get(), p))
    update = &ColorPicker::DragAlpha;
}

// Each drag is updated every frame it lasts, the release frame included.
void ColorPicker::DragHue() {
  Vec2 p;
  GetLocalMouse(hueGo_.Get(), p);
  // Gives 0 to 6 provided the widget's rect starts at 0; a strip without height gives 0.
  hue_ = hueSize_.y > 0 ? p.y / hueSize_.y * 6 : 0;
  ApplyHue();
  ApplySaturationValue();
  PlaceKnob("Hue/Knob", 0, p.y, true, false);
  if (IsUp()) update = &ColorPicker::Idle;
}

void ColorPicker::DragSaturationValue() {
  Vec2 p;
  GetLocalMouse(sv_.Get(), p);
  saturation_ = svSize_.x > 0 ? p.x / svSize_.x : 0;
  value_ = svSize_.y > 0 ? p.y / svSize_.y : 0;
  ApplySaturationValue();
  PlaceKnob("SaturationValue/Knob", p.x, p.y, false, false);
  if (IsUp()) update = &ColorPicker::Idle;
}

void ColorPicker::DragAlpha() {
  Vec2 p;
  GetLocalMouse(alphaGo_.Get(), p);
  alpha_ = alphaSize_.x > 0 ? p.x / alphaSize_.x : 0;
  // Alpha leaves the blend alone, so the swatch is changed directly and copied to color; without a
  // swatch, color keeps its RGB and takes the new alpha.
  if (auto* swatch = result_ ? result_->GetComponent<engine::Image>() : nullptr) {
    swatch->color.a = alpha_;
    color = swatch->color;
  } else {
    color.a = alpha_;
  }
  PlaceKnob("Alpha/Knob", p.x, 0, false, true);
  if (IsUp()) update = &ColorPicker::Idle;
}
