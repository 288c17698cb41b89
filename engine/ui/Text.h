// A text label on the canvas (or, with a world-space canvas, in the world): the text
// (rich-text colour tags allowed), colour, font size and alignment. Drawing belongs to
// the canvas system; this is the data the game reads and writes.
#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Component {
 public:
  std::string text;
  Color color = Color::White();
  int fontSize = 32;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool richText = true;
};

}  // namespace engine
