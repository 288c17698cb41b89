// Text in the world: rich text laid out in the entity's xy plane, read from its -z side
// (by a camera looking along +z). One font pixel is characterSize × 0.1 world units, so
// font size 10 makes lines about one unit apart. Drawn blended, sorted with other
// transparent objects; the layout is cached until the text or its style changes.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/scene/Component.h"

namespace engine {

class TextMesh : public Component {
 public:
  TextMesh();
  ~TextMesh() override;

  std::string text;
  float fontSize = 13;
  float characterSize = 1;
  Color color = Color::White();
  TextAlign anchor = TextAlign::MiddleCenter;  // where the entity's origin sits on the text
  bool richText = true;
  float lineSpacing = 1;
  std::shared_ptr<Font> font;  // null: the default font
  int sortingOrder = 0;

  // Glyph quads in font pixels (scale by characterSize × 0.1 for local units).
  const TextLayout& layout();
  // Local-space size of the text block.
  Vec2 size();

  static std::vector<TextMesh*> Active();

 private:
  TextLayout layout_;
  std::string cachedText_;
  TextStyle cachedStyle_;
  const Font* cachedFont_ = nullptr;
  bool cached_ = false;
};

}  // namespace engine
