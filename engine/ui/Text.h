// A text label on the canvas (or, with a world-space canvas, in the world): the text
// (rich-text colour tags allowed when richText is on, '\n' breaks lines), colour, font
// size in canvas units and alignment inside its rectangle. Drawing belongs to the
// canvas system; this is the data the game reads and writes.
#pragma once
#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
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

class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 32;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool richText = true;
  bool wordWrap = true;  // wrap at the rectangle's width
  float lineSpacing = 1;
  std::shared_ptr<Font> font;  // null: the default font
};

}  // namespace engine
