// Building the colour picker's widgets. The square and strips have lower-left pivots,
// as the picker reads pointer positions from their corner; knobs are anchored there.
#include "content/devpanel/ColorPickerContent.h"

#include <string>

#include "content/ui/UiKit.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/devpanel/ColorPicker.h"

using namespace engine;

namespace {

// Lays out a colour picker from fixed sizes and can also show it alone in a scene with a readout.
// The square and the two strips are plain rectangles placed from the card's lower-left corner,
// each with a knob as its child. The picker component is added after the whole tree stands, and
// the readout then polls it for the colour each frame.
constexpr float kSquare = 200, kStrip = 32, kGap = 16;

Entity& Part(World& w, Transform& parent, const char* name, Vec2 at, Vec2 size) {
  Entity& e = w.CreateEntity(name, &parent);
  auto& rt = e.AddComponent<RectTransform>();
  // With anchors and pivot all at the corner, `at` is the distance from the parent's lower-left
  // corner to this part's own, with no half sizes to add.
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
  rt.anchoredPosition = at;
  rt.sizeDelta = size;
  e.AddComponent<Image>();
  return e;
}

// A white ring with a dark edge, centred on its local position.
void Knob(World& w, Transform& parent, Vec2 size) {
  Entity& knob = w.CreateEntity("Knob", &parent);
  auto& rt = knob.AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = {0, 0};
  rt.sizeDelta = size;
  ui::Rounded(knob, ui::kInk);
  // The layers shrink by fixed amounts, so the edge is 3 units wide and the white band 4 at any
  // size: a 24-unit knob has an 18-unit ring and a 10-unit hole.
  Entity& inner = ui::Place(w, knob.transform(), "Ring", {0.5f, 0.5f}, {}, size - Vec2{6, 6});
  ui::Rounded(inner, ui::kWhite);
  Entity& hole = ui::Place(w, inner.transform(), "Hole", {0.5f, 0.5f}, {}, size - Vec2{14, 14});
  ui::Rounded(hole, {0, 0, 0, 0.25f});
}

}  // namespace

Entity& BuildColorPicker(World& w, Transform& parent, Vec2 anchor, Vec2 offset) {
  // This comes to 280 by 264. The parts end at 256 both ways, which leaves 24 units on the right
  // and 8 at the top.
  const Vec2 size{kSquare + 2 * kGap + kStrip + 16, kSquare + kGap + kStrip + 16};
  Entity& picker = ui::Place(w, parent, "ColorPicker", anchor, offset, size);
  ui::Rounded(picker, ui::kCard, 18);
  Transform& p = picker.transform();
  const float x0 = 8, y0 = 8;  // from the lower-left corner

  Entity& alpha = Part(w, p, "Alpha", {x0, y0}, {kSquare, kStrip});
  Knob(w, alpha.transform(), {22, kStrip + 8});
  Entity& sv = Part(w, p, "SaturationValue", {x0, y0 + kStrip + kGap}, {kSquare, kSquare});
  Knob(w, sv.transform(), {24, 24});
  Entity& hue = Part(w, p, "Hue", {x0 + kSquare + kGap, y0 + kStrip + kGap}, {kStrip, kSquare});
  Knob(w, hue.transform(), {kStrip + 8, 22});

  // The centre is 32 left of the card's right edge and the width is 48, so it spans x 224 to 272:
  // its left side lines up with the hue strip, and its height with the alpha strip.
  Entity& result = ui::Place(w, p, "Result", {1, 0}, {-8 - kStrip / 2 - 8, 8 + kStrip / 2}, {kStrip + 16, kStrip});
  ui::Rounded(result, ui::kWhite, 8);
  Entity& swatch = ui::Place(w, result.transform(), "Result", {0.5f, 0.5f}, {}, {kStrip + 10, kStrip - 6});
  ui::Rounded(swatch, ui::kWhite, 6);
  // The component is handed no references here, so keep the names and nesting above when changing
  // the layout.
  picker.AddComponent<ColorPicker>();
  return picker;
}

namespace {

// A colour picker alone on a canvas, with its colour written below it.
class PickerReadout : public MB {
 public:
  Ref<ColorPicker> picker;
  Ref<Text> label;
  void Update() override {
    if (!picker || !label) return;
    const engine::Color c = picker->Color();
    // The casts cut off the fraction: 0.5 gives 127, and 255 needs a full 1.
    label->text = "RGBA " + std::to_string(int(c.r * 255)) + ", " + std::to_string(int(c.g * 255)) + ", " +
                  std::to_string(int(c.b * 255)) + ", " + std::to_string(int(c.a * 255));
    label->color = c;
    // The text stays opaque so that it can be read at alpha 0; the number still shows the picked
    // alpha.
    label->color.a = 1;
  }
};

}  // namespace

void BuildColorPickerDemo(World& w) {
  Entity& cam = w.CreateEntity("Main Camera");
  cam.tag = "MainCamera";
  cam.AddComponent<Camera>().backgroundColor = {0.2f, 0.25f, 0.4f, 1};
  Entity& canvas = w.CreateEntity("Canvas");
  canvas.AddComponent<Canvas>();
  Entity& title = ui::Place(w, canvas.transform(), "Title", {0.5f, 1}, {0, -120}, {500, 60});
  ui::Label(w, title, "Colour picker", 40, ui::kAccent);
  Entity& picker = BuildColorPicker(w, canvas.transform(), {0.5f, 0.5f}, {0, 60});
  Entity& readout = ui::Place(w, canvas.transform(), "Readout", {0.5f, 0.5f}, {0, -140}, {500, 50});
  auto& r = readout.AddComponent<PickerReadout>();
  r.picker = picker.GetComponent<ColorPicker>();
  r.label = &ui::Label(w, readout, "", 30, ui::kWhite);
}
