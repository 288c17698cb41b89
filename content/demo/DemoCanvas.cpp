// The demo's user interface: a panel of widgets on an overlay canvas, a world-space
// name tag, and an OnGUI label turned about its pivot.
#include <string>

#include "content/demo/DemoParts.h"
#include "content/demo/EngineDemo.h"
#include "content/ui/UiKit.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace demo {

namespace {

// Lays out a bottom panel of working widgets and adds a tilted immediate-mode label beside it.
// Widget positions are written as screen points and converted to panel offsets in one helper, so
// they depend on the panel's lower-left corner staying at kPanelMin. Each Add function creates its
// background and child graphics, then hands them to the widget component that drives them. The
// button and the input field also attach listeners that write to the log.
constexpr Vec2 kPanelMin{20, 20};  // the panel's lower-left corner on the screen
constexpr Color kInk{0.12f, 0.13f, 0.2f, 1};

// A widget centred at a screen point, anchored to the panel's lower-left corner.
Entity& Place(World& w, Transform& panel, const char* name, Vec2 centre, Vec2 size) {
  // Subtracting the panel's corner turns a screen point into an offset from it: the slider's (175,
  // 85) becomes (155, 65).
  return ui::Place(w, panel, name, {0, 0}, centre - kPanelMin, size);
}

// A text filling its parent's rectangle, with a little inset.
Text& Label(World& w, Entity& parent, const std::string& s, int size, Color color,
            TextAnchor align = TextAnchor::MiddleCenter) {
  return ui::Label(w, parent, s, size, color, align, 8);
}

Image& Box(Entity& e, Color c) {
  Image& img = e.AddComponent<Image>();
  img.color = c;
  return img;
}

void AddButton(World& w, Transform& panel) {
  Entity& b = Place(w, panel, "Button", kButtonCentre, kButtonSize);
  Box(b, kButtonColor);
  b.AddComponent<Shadow>().effectDistance = {3, -3};
  Label(w, b, "Press me", 30, Color::White());
  Entity& status = Place(w, panel, "Status", {395, kButtonCentre.y}, {230, 64});
  Text& statusText = Label(w, status, "Not pressed yet", 24, Color::White());
  // The count lives on the heap and the listener shares ownership of it, so it outlasts this
  // function and any copies of the listener keep one total.
  auto clicks = std::make_shared<int>(0);
  // The listener holds the status text through a Ref and checks it on each click, so clicks are
  // still counted and logged if the text is gone.
  b.AddComponent<Button>().onClick.AddListener([clicks, ref = Ref<Text>(statusText)] {
    ++*clicks;
    Log::Info(kClickLogLine);
    if (Text* t = ref.Get()) t->text = "Clicked <color=#FFD23F>" + std::to_string(*clicks) + "</color> times";
  });
}

void AddDropdown(World& w, Transform& panel) {
  Entity& e = Place(w, panel, "Dropdown", {270, 245}, {460, 52});
  Box(e, Color::White());
  Dropdown& d = e.AddComponent<Dropdown>();
  d.options = {"Apples", "Bananas", "Cherries"};
  d.captionText = &Label(w, e, "", 26, kInk);
}

void AddInputField(World& w, Transform& panel) {
  Entity& e = Place(w, panel, "PlayerName", {270, 170}, {460, 56});
  Box(e, Color::White());
  InputField& f = e.AddComponent<InputField>();
  // The typed text and the placeholder fill the same rectangle with the same size, alignment and
  // inset, so one appears exactly where the other was.
  f.textComponent = &Label(w, e, "", 26, kInk, TextAnchor::MiddleLeft);
  f.placeholder = &Label(w, e, "Type your name...", 26, {0.5f, 0.52f, 0.6f, 1}, TextAnchor::MiddleLeft);
  f.onEndEdit.AddListener([](const std::string& s) { Log::Info("name entered: " + s); });
}

void AddSlider(World& w, Transform& panel) {
  Entity& e = Place(w, panel, "Slider", {175, 85}, {270, 26});
  Box(e, {0.35f, 0.38f, 0.48f, 1});
  Slider& s = e.AddComponent<Slider>();
  s.value = 0.6f;
  Entity& fill = w.CreateEntity("Fill", &e.transform());
  fill.AddComponent<RectTransform>().Stretch();
  // Fill and handle ignore raycasts, leaving the slider's own background as the graphic that
  // receives the pointer.
  Box(fill, {1, 0.6f, 0.2f, 1}).raycastTarget = false;
  s.fillRect = fill.GetComponent<RectTransform>();
  Entity& handle = w.CreateEntity("Handle", &e.transform());
  auto& hr = handle.AddComponent<RectTransform>();
  // The anchors stretch the handle over the track's full height, so the 14 is added to the track's
  // 26 and makes it 40 tall. Horizontally the anchors meet, so 22 is the plain width.
  hr.anchorMin = {0, 0};
  hr.anchorMax = {0, 1};
  hr.sizeDelta = {22, 14};
  Box(handle, Color::White()).raycastTarget = false;
  s.handleRect = &hr;
}

void AddToggle(World& w, Transform& panel) {
  Entity& e = Place(w, panel, "Toggle", {420, 85}, {150, 44});
  // Alpha 0 keeps this image invisible, yet it remains a raycast target across the full 150 by 44
  // row.
  Box(e, {1, 1, 1, 0}).raycastTarget = true;  // the whole row takes the click
  Toggle& t = e.AddComponent<Toggle>();
  Entity& box = w.CreateEntity("Box", &e.transform());
  auto& br = box.AddComponent<RectTransform>();
  br.anchorMin = br.anchorMax = br.pivot = {0, 0.5f};
  br.sizeDelta = {40, 40};
  Box(box, Color::White()).raycastTarget = false;
  t.targetGraphic = box.GetComponent<Image>();
  Entity& check = w.CreateEntity("Check", &box.transform());
  // An inset of 8 on every side leaves a 24 by 24 mark inside the 40 by 40 box.
  check.AddComponent<RectTransform>().Stretch(8);
  t.graphic = &Box(check, kButtonColor);
  Label(w, e, "Sound", 26, Color::White(), TextAnchor::MiddleRight);
}

// An OnGUI label over the scene, turned about its centre.
struct TiltedGuiLabel : Behaviour {
  // Filled once in Awake and reused by every OnGUI call, so the background texture is not created
  // again each time.
  GuiStyle style;
  void Awake() override {
    style.fontSize = 30;
    style.alignment = TextAnchor::MiddleCenter;
    style.textColor = Color::White();
    auto bg = std::make_shared<Texture2D>(1, 1);
    bg->SetPixel(0, 0, {0.85f, 0.25f, 0.35f, 0.9f});
    bg->Apply();
    style.background = bg;
  }
  void OnGUI() override {
    Rect r(150, 40, 240, 56);
    // Gui::matrix is static, so the rotation would carry over to whatever is drawn next. It is
    // saved here and put back after the label.
    GuiMatrix saved = Gui::matrix;
    // The pivot is the rectangle's centre, (270, 68), so the label tilts without shifting from its
    // place.
    Gui::RotateAroundPivot(-6, r.Center());
    Gui::Label(r, "OnGUI label", style);
    Gui::matrix = saved;
  }
};

}  // namespace

void BuildDemoCanvas(World& w) {
  Entity& canvasEntity = w.CreateEntity("Canvas");
  canvasEntity.AddComponent<Canvas>();
  Entity& panel = w.CreateEntity("Panel", &canvasEntity.transform());
  auto& pr = panel.AddComponent<RectTransform>();
  pr.anchorMin = {0, 0};
  pr.anchorMax = {1, 0};
  pr.pivot = {0.5f, 0};
  // With anchors at both ends of the bottom edge, a negative width is a margin: a canvas 540 wide
  // gives a panel 500 wide, from x 20 to 520. Together with the y offset this puts the lower-left
  // corner at kPanelMin, as Place expects.
  pr.sizeDelta = {-2 * kPanelMin.x, 390};
  pr.anchoredPosition = {0, kPanelMin.y};
  Box(panel, {0.11f, 0.13f, 0.22f, 0.88f});
  panel.AddComponent<Shadow>().effectDistance = {0, -4};
  Entity& title = Place(w, panel.transform(), "Title", {270, 382}, {480, 40});
  Label(w, title, "Widgets", 28, {1, 0.82f, 0.25f, 1});
  AddButton(w, panel.transform());
  AddInputField(w, panel.transform());
  AddSlider(w, panel.transform());
  AddToggle(w, panel.transform());
  // Created after the other widgets although it sits above the input field, at y 245 against 170.
  // Moving this call changes the order of the panel's children.
  AddDropdown(w, panel.transform());
  w.CreateEntity("GUI Label").AddComponent<TiltedGuiLabel>();
}

}  // namespace demo

void RegisterEngineDemo() {
  Scenes::Register(demo::kSceneName, [](World& w) {
    demo::BuildDemoWorld(w);
    demo::BuildDemoCanvas(w);
  });
}
