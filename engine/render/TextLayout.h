// Laying text out into glyph quads, and measuring it, for world text, canvas labels and
// the GUI pass. Units are pixels at the given font size, y up. A box's alignment places
// the block of lines inside it; a box of size zero is an anchor point (UpperLeft puts the
// text's top-left corner on the point, MiddleCenter centres it there).
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/render/Font.h"

namespace engine {

// Same order as the canvas's TextAnchor, so one converts to the other by value.
enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextStyle {
  float fontSize = 14;  // pixel height of the font (ascender to descender)
  TextAlign alignment = TextAlign::UpperLeft;
  bool richText = true;
  bool wordWrap = false;  // wraps at the box's width (when above 0)
  float lineSpacing = 1;
  Color color = Color::White();
};

struct GlyphQuad {
  Vec2 min, max;      // pixels, y up
  Vec2 uvMin, uvMax;  // atlas coordinates
  Color color;
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  Vec2 size;  // of the block of lines
};

// Null font: the default one; no font at all gives an empty layout.
TextLayout LayoutText(std::string_view text, const TextStyle& style, Rect box, const Font* font = nullptr);
// The size in pixels a text takes at a font size (rich-text tags not counted).
Vec2 MeasureText(std::string_view text, float fontSize, bool richText = true, float wrapWidth = 0);

}  // namespace engine
