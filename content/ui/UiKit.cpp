// Widget helpers of the screens' look.
#include "content/ui/UiKit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

using namespace engine;

namespace ui {

namespace {

// A white w × h picture of a rounded rectangle with the given corner radius.
std::shared_ptr<Sprite> RoundedPicture(int w, int h, float radius) {
  auto tex = std::make_shared<Texture2D>(w, h);
  std::vector<Color32> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float dx = std::max({radius - (x + 0.5f), (x + 0.5f) - (w - radius), 0.0f});
      const float dy = std::max({radius - (y + 0.5f), (y + 0.5f) - (h - radius), 0.0f});
      const float inside = std::clamp(radius - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
      pixels[static_cast<size_t>(y) * w + x] = Color32{255, 255, 255, static_cast<uint8_t>(std::lround(inside * 255))};
    }
  tex->SetPixels32(pixels);
  tex->Apply();
  return Sprite::Create(tex, Rect(0, 0, float(w), float(h)), {0.5f, 0.5f}, 1);
}

}  // namespace

// The picture is only as large as its corners need: ceil(radius) + 1 pixels of border on
// each side and one pixel of middle, which a Sliced image stretches; the columns beside
// the middle carry the same straight-edge shading, so stretching shows what a full-size
// picture would. An axis too short for that keeps its full length and is not stretched.
std::shared_ptr<Sprite> RoundedSprite(int width, int height, float radius) {
  static std::map<std::tuple<int, int, int>, std::shared_ptr<Sprite>> cache;
  width = std::max(width, 1);
  height = std::max(height, 1);
  radius = std::clamp(radius, 0.0f, std::min(width, height) * 0.5f);
  const int border = static_cast<int>(std::ceil(radius)) + 1;
  const int w = std::min(width, 2 * border + 1), h = std::min(height, 2 * border + 1);
  auto key = std::make_tuple(w, h, static_cast<int>(radius * 4));
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto sprite = RoundedPicture(w, h, radius);
  // An unstretched axis splits its whole length between its two borders.
  const float bx = w < 2 * border + 1 ? w * 0.5f : float(border);
  const float by = h < 2 * border + 1 ? h * 0.5f : float(border);
  sprite->border = {bx, by, bx, by};
  cache.emplace(key, sprite);
  return sprite;
}

Entity& Place(World& w, Transform& parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size) {
  Entity& e = w.CreateEntity(name, &parent);
  auto& rt = e.AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = anchor;
  rt.sizeDelta = size;
  rt.anchoredPosition = offset;
  return e;
}

Entity& Cover(World& w, Transform& parent, const std::string& name) {
  Entity& e = w.CreateEntity(name, &parent);
  e.AddComponent<RectTransform>().Stretch();
  return e;
}

// A Filled image shows a part of its whole picture, so it needs the picture at full size:
// a slice of the corner picture would stretch its corners along the bar.
Image& RoundedFill(Entity& widget, Color colour, FillMethod method) {
  Vec2 size = widget.GetComponent<RectTransform>()->sizeDelta;
  const int w = std::max(int(std::lround(size.x)), 1), h = std::max(int(std::lround(size.y)), 1);
  Image& img = widget.AddComponent<Image>();
  img.sprite = RoundedPicture(w, h, std::min(w, h) * 0.5f);
  img.type = ImageType::Filled;
  img.fillMethod = method;
  img.color = colour;
  img.raycastTarget = false;
  return img;
}

Image& Rounded(Entity& widget, Color colour, float radius) {
  Vec2 size = widget.GetComponent<RectTransform>()->sizeDelta;
  if (radius < 0) radius = std::min(size.x, size.y) * 0.5f;
  Image& img = widget.AddComponent<Image>();
  img.sprite = RoundedSprite(int(std::lround(size.x)), int(std::lround(size.y)), radius);
  img.type = ImageType::Sliced;
  img.color = colour;
  img.raycastTarget = false;
  return img;
}

void Drop(Entity& widget, float distance, float alpha) {
  Shadow& s = widget.AddComponent<Shadow>();
  s.effectDistance = {0, -distance};
  s.effectColor = {0, 0, 0, alpha};
}

Text& Label(World& w, Entity& parent, const std::string& text, int size, Color colour, TextAnchor align, float inset) {
  Entity& e = w.CreateEntity("Text", &parent.transform());
  e.AddComponent<RectTransform>().Stretch(inset);
  Text& t = e.AddComponent<Text>();
  t.text = text;
  t.fontSize = size;
  t.color = colour;
  t.alignment = align;
  t.raycastTarget = false;
  return t;
}

Button& ActionButton(World& w, Transform& parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size,
                     const std::string& caption, Color colour, UIButtonType type, int fontSize) {
  Entity& e = Place(w, parent, name, anchor, offset, size);
  Rounded(e, colour).raycastTarget = true;
  Drop(e, 5, 0.3f);
  Text& t = Label(w, e, caption, fontSize, kWhite);
  Drop(t.entity(), 2, 0.25f);
  Button& b = e.AddComponent<Button>();
  e.AddComponent<UIButton>().type = type;
  return b;
}

namespace {

// The switch's "on" face in one picture (the toggle shows or hides one graphic): the
// green pill with the white knob at its right end.
std::shared_ptr<Sprite> SwitchOnSprite(int width, int height) {
  static std::shared_ptr<Sprite> sprite;
  if (sprite) return sprite;
  const float r = height * 0.5f, knob = r - 3, kx = width - r;
  std::vector<Color32> pixels(size_t(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float dx = std::max({r - px, px - (width - r), 0.0f});
      const float pill = std::clamp(r - std::hypot(dx, py - r) + 0.5f, 0.0f, 1.0f);
      const float dot = std::clamp(knob - std::hypot(px - kx, py - r) + 0.5f, 0.0f, 1.0f);
      auto mix = [dot](float green) { return static_cast<uint8_t>(std::lround((green + (1 - green) * dot) * 255)); };
      pixels[size_t(y) * width + x] = {mix(kGo.r), mix(kGo.g), mix(kGo.b),
                                       static_cast<uint8_t>(std::lround(pill * 255))};
    }
  auto tex = std::make_shared<Texture2D>(width, height);
  tex->SetPixels32(pixels);
  tex->Apply();
  sprite = Sprite::Create(tex, Rect(0, 0, float(width), float(height)));
  return sprite;
}

}  // namespace

Toggle& Switch(World& w, Transform& parent, const std::string& name, Vec2 anchor, Vec2 offset) {
  Entity& e = Place(w, parent, name, anchor, offset, {72, 42});
  Rounded(e, kQuiet).raycastTarget = true;
  Toggle& t = e.AddComponent<Toggle>();
  Entity& off = Place(w, e.transform(), "Off", {0, 0.5f}, {21, 0}, {28, 28});
  Rounded(off, kMuted);
  Entity& on = Place(w, e.transform(), "On", {0.5f, 0.5f}, {}, {64, 34});
  Image& face = on.AddComponent<Image>();
  face.sprite = SwitchOnSprite(64, 34);
  face.raycastTarget = false;
  t.graphic = &face;
  return t;
}

}  // namespace ui
