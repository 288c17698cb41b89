// Rich text: splits a text with tags into runs of one style. Understood tags:
// <color=#RGB|#RGBA|#RRGGBB|#RRGGBBAA|name> ... </color> (nested; an unknown colour
// name gives white), <b> ... </b>, <i> ... </i>, <size=N> ... </size> (pixels).
// An unclosed tag lasts to the end of the text; a stray closing tag is dropped; anything
// else in angle brackets is shown as written. Line breaks stay inside the runs.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextRun {
  std::string text;  // UTF-8, may hold '\n'
  Color color;
  bool bold = false;
  bool italic = false;
  float size = 0;  // 0: the label's own font size
  bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor);
// The text without any understood tags.
std::string StripRichText(std::string_view text);

// HTML-style colours: #RGB, #RRGGBB, #RGBA, #RRGGBBAA (any case; alpha FF when absent)
// and the names red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia,
// white, silver, grey, black, orange, brown, maroon, green, olive, navy, teal, aqua,
// magenta. False for anything else.
bool ParseHtmlColor(std::string_view text, Color& color);

}  // namespace engine
