// World text: cached layout and the registry the render system reads.
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {

namespace {
// Each TextMesh adds itself to one process-wide list on construction and leaves it on destruction;
// Active() filters that list down to the enabled ones in the current world. Layout is lazy:
// layout() rebuilds the quads only when the text, style or font pointer differs from the last
// build, and size() goes through it, so both share one cache.
std::vector<TextMesh*>& Registry() {
  static std::vector<TextMesh*> all;
  return all;
}
// wordWrap is not compared because layout() leaves it at its default.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.fontSize == b.fontSize && a.alignment == b.alignment && a.richText == b.richText &&
         a.lineSpacing == b.lineSpacing && a.color == b.color;
}
}  // namespace

TextMesh::TextMesh() { Registry().push_back(this); }
TextMesh::~TextMesh() { std::erase(Registry(), this); }

std::vector<TextMesh*> TextMesh::Active() {
  std::vector<TextMesh*> out;
  World* w = World::CurrentOrNull();
  for (TextMesh* t : Registry())
    if (&t->world() == w && t->isActiveAndEnabled()) out.push_back(t);
  return out;
}

const TextLayout& TextMesh::layout() {
  TextStyle style;
  style.fontSize = fontSize > 0 ? fontSize : 13;
  style.alignment = anchor;
  style.richText = richText;
  style.lineSpacing = lineSpacing;
  style.color = color;
  const Font* f = font ? font.get() : Font::Default().get();
  if (!cached_ || cachedText_ != text || !SameStyle(style, cachedStyle_) || cachedFont_ != f) {
    layout_ = LayoutText(text, style, Rect{}, f);
    cachedText_ = text;
    cachedStyle_ = style;
    cachedFont_ = f;
    cached_ = true;
  }
  return layout_;
}

// At characterSize 1, a block 130 pixels wide measures 13 units.
Vec2 TextMesh::size() { return layout().size * (characterSize * 0.1f); }

}  // namespace engine
