// Measures how readable a frame's canvas texts are: each active text's size in screen
// pixels (font size times the pixels per canvas unit where it lands) and its contrast
// (WCAG ratio) against the pixels behind it. The frame is drawn twice, with the texts and
// without them; the pixels the texts change are their glyphs, and the same pixels of the
// frame without texts are what stands behind them.
#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDraw.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/Picture.h"

struct TextReading {
  std::string name;  // the text's entity path and its text
  float pixelSize = 0;
  float contrast = 0;   // the ratio that 95% of the glyph pixels reach
  int glyphPixels = 0;  // pixels the text changed (0: drawn in its background's colour)
};

// The WCAG relative luminance of an sRGB colour (0...1 channels).
inline float RelativeLuminance(float r, float g, float b) {
  auto lin = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * lin(r) + 0.7152f * lin(g) + 0.0722f * lin(b);
}

inline float ContrastRatio(float la, float lb) { return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f); }

inline std::string PathOf(engine::Entity& e) {
  std::string path = e.name;
  for (engine::Transform* up = e.transform().parent(); up; up = up->parent()) path = up->entity().name + "/" + path;
  return path;
}

// The texts below `roots` (entity paths: the screen on top, which nothing covers) are
// read; `shoot` renders the current frame without moving the game on and returns it.
inline std::vector<TextReading> ReadTexts(engine::World& world, const std::vector<std::string>& roots,
                                          const std::function<Picture()>& shoot) {
  auto underRoots = [&](engine::Entity& e) {
    for (const std::string& path : roots)
      if (engine::Entity* root = world.Find(path))
        for (engine::Transform* up = &e.transform(); up; up = up->parent())
          if (up == &root->transform()) return true;
    return false;
  };
  struct Item {
    engine::Text* text;
    engine::ScreenPlacement at;
  };
  std::vector<Item> items;
  for (engine::Text* t : world.FindObjectsOfType<engine::Text>()) {
    engine::Canvas* canvas = t->entity().GetComponentInParent<engine::Canvas>();
    auto* rt = t->entity().GetComponent<engine::RectTransform>();
    if (!t->enabled() || t->text.empty() || t->color.a < 0.05f || !canvas || !rt || !underRoots(t->entity())) continue;
    engine::ScreenPlacement at = engine::PlaceOnScreen(*rt, *canvas);
    if (at.visible) items.push_back({t, at});
  }
  const Picture with = shoot();
  for (Item& i : items) i.text->SetEnabled(false);
  const Picture without = shoot();
  for (Item& i : items) i.text->SetEnabled(true);

  std::vector<TextReading> out;
  for (const Item& i : items) {
    const engine::Color c = i.text->color;
    const int x0 = std::max(0, int(i.at.centre.x - i.at.size.x / 2)),
              x1 = std::min(with.width, int(i.at.centre.x + i.at.size.x / 2));
    const int y0 = std::max(0, int(i.at.centre.y - i.at.size.y / 2)),
              y1 = std::min(with.height, int(i.at.centre.y + i.at.size.y / 2));
    std::vector<float> ratios, all;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const engine::Color32 a = with.At(x, y), b = without.At(x, y);
        // What the text's colour looks like over this pixel, against the pixel itself.
        const float br = b.r / 255.0f, bg = b.g / 255.0f, bb = b.b / 255.0f;
        const float lt =
            RelativeLuminance(c.r * c.a + br * (1 - c.a), c.g * c.a + bg * (1 - c.a), c.b * c.a + bb * (1 - c.a));
        const float ratio = ContrastRatio(lt, RelativeLuminance(br, bg, bb));
        all.push_back(ratio);
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) ratios.push_back(ratio);
      }
    TextReading r;
    r.name = PathOf(i.text->entity()) + " \"" + i.text->text + "\"";
    r.pixelSize = i.text->fontSize * i.at.scale;
    r.glyphPixels = int(ratios.size());
    if (ratios.empty()) ratios = all;  // nothing changed: measure against the whole box
    if (!ratios.empty()) {
      std::sort(ratios.begin(), ratios.end());
      r.contrast = ratios[ratios.size() / 20];
    }
    out.push_back(r);
  }
  return out;
}
