// Text layout: rich-text runs to lines (with optional word wrap) to aligned glyph quads.
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/RichText.h"

namespace engine {

namespace {

// Needs i inside the string and moves it at least one byte on, so calling loops end even on broken
// input. Bytes C3 A9 give (3 << 6) | 0x29 = 233; a stray continuation byte gives '?'.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
  unsigned char c = s[i++];
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra && i < s.size() && (s[i] & 0xC0) == 0x80; ++k) cp = (cp << 6) | (s[i++] & 0x3F);
  return extra == 0 ? '?' : cp;
}

// Points into the list of runs, which must outlive the lines built from it.
struct Char {
  uint32_t cp;
  const TextRun* run;
  float scale;  // font pixels per bake pixel
  float x = 0;  // pen position within its line
};

struct Line {
  std::vector<Char> chars;
  float width = 0, height = 0;
};

std::vector<Line> BreakLines(const std::vector<TextRun>& runs, const Font& font, const TextStyle& style, float wrap) {
  std::vector<Line> lines(1);
  // At size 20, a font baked at 40 with a line height of 50 gives 25, times the line spacing.
  auto lineHeightOf = [&](float size) { return size * font.lineHeight() / font.bakeSize() * style.lineSpacing; };
  lines.back().height = lineHeightOf(style.fontSize);
  for (const TextRun& run : runs) {
    float size = run.size > 0 ? run.size : style.fontSize;
    float scale = size / font.bakeSize();
    for (size_t i = 0; i < run.text.size();) {
      uint32_t cp = NextCodepoint(run.text, i);
      // Dropped, so a CR LF pair makes one break.
      if (cp == '\r') continue;
      if (cp == '\n') {
        lines.emplace_back();
        lines.back().height = lineHeightOf(style.fontSize);
        continue;
      }
      Line& line = lines.back();
      float adv = font.Find(cp).advance * scale;
      // A space never wraps and may hang past the edge. An empty line takes any character however
      // wide, so wrapping always makes progress.
      if (wrap > 0 && cp != ' ' && line.width + adv > wrap && !line.chars.empty()) {
        // Move the last word to a new line (or break the word when it fills the line).
        size_t space = line.chars.size();
        while (space > 0 && line.chars[space - 1].cp != ' ') --space;
        Line next;
        next.height = lineHeightOf(style.fontSize);
        // If the d of "ab cd" does not fit, c moves to the new line, the space is dropped and "ab"
        // stays. With no space in the line, nothing moves and the new character starts the next
        // line.
        if (space > 0) {
          next.chars.assign(line.chars.begin() + space, line.chars.end());
          line.chars.resize(space - 1);
        }
        lines.push_back(std::move(next));
        Line& fresh = lines.back();
        float x = 0;
        // The moved characters still hold pen positions from the old line, so these are counted
        // again from zero.
        for (Char& c : fresh.chars) c.x = x, x += font.Find(c.cp).advance * c.scale;
        fresh.width = x;
        Line& prev = lines[lines.size() - 2];
        prev.width = prev.chars.empty()
                         ? 0
                         : prev.chars.back().x + font.Find(prev.chars.back().cp).advance * prev.chars.back().scale;
      }
      // Fetched again because push_back may have moved the lines, leaving the earlier reference
      // invalid.
      Line& cur = lines.back();
      cur.chars.push_back({cp, &run, scale, cur.width});
      cur.width += adv;
      // A larger run raises its line, but a smaller one does not lower it below the style's own
      // height.
      cur.height = std::max(cur.height, lineHeightOf(size));
    }
  }
  return lines;
}

}  // namespace

TextLayout LayoutText(std::string_view text, const TextStyle& style, Rect box, const Font* font) {
  TextLayout out;
  if (!font) font = Font::Default().get();
  if (!font || text.empty()) return out;
  std::vector<TextRun> runs =
      style.richText ? ParseRichText(text, style.color) : std::vector<TextRun>{{std::string(text), style.color}};
  std::vector<Line> lines = BreakLines(runs, *font, style, style.wordWrap ? box.width : 0);
  for (const Line& l : lines) {
    out.size.x = std::max(out.size.x, l.width);
    out.size.y += l.height;
  }
  // Alignments count left to right, then top to bottom: 5 is column 2, row 1, the middle right.
  int col = int(style.alignment) % 3, row = int(style.alignment) / 3;
  // y grows upward, so lines are laid from the top down. In a box from 0 to 100, a centred text 40
  // high starts at 70 and ends at 30.
  float top = row == 0 ? box.yMax() : row == 1 ? box.y + (box.height + out.size.y) * 0.5f : box.y + out.size.y;
  float y = top;
  for (const Line& l : lines) {
    float x0 = col == 0 ? box.x : col == 1 ? box.x + (box.width - l.width) * 0.5f : box.xMax() - l.width;
    // Baseline: the line's top less the ascent share of its height.
    float baseline = y - l.height * (font->ascent() / font->lineHeight());
    for (const Char& c : l.chars) {
      // Needs no quad; its advance is already in the next character's x.
      if (c.cp == ' ') continue;
      const Glyph& g = font->Find(c.cp);
      GlyphQuad q;
      // Glyph y runs downward from the baseline, so y1 gives the lower edge and v1 goes with it.
      q.min = {x0 + c.x + g.x0 * c.scale, baseline - g.y1 * c.scale};
      q.max = {x0 + c.x + g.x1 * c.scale, baseline - g.y0 * c.scale};
      q.uvMin = {g.u0, g.v1};
      q.uvMax = {g.u1, g.v0};
      q.color = c.run->color;
      out.quads.push_back(q);
      if (c.run->bold) {  // a second copy a little to the right thickens the strokes
        // 3% of the font size but at least 0.5: size 20 shifts by 0.6, size 10 by 0.5. The advance
        // stays the same, so bold text is measured no wider.
        float dx = std::max(0.5f, c.scale * font->bakeSize() * 0.03f);
        q.min.x += dx;
        q.max.x += dx;
        out.quads.push_back(q);
      }
    }
    y -= l.height;
  }
  return out;
}

// Uses the same line breaking as LayoutText, always with the default font; a wrapWidth of 0 or
// less means no wrapping.
Vec2 MeasureText(std::string_view text, float fontSize, bool richText, float wrapWidth) {
  TextStyle style;
  style.fontSize = fontSize;
  style.richText = richText;
  style.wordWrap = wrapWidth > 0;
  const Font* font = Font::Default().get();
  if (!font || text.empty()) return {};
  std::vector<TextRun> runs =
      richText ? ParseRichText(text, Color::White()) : std::vector<TextRun>{{std::string(text), Color::White()}};
  Vec2 size;
  for (const Line& l : BreakLines(runs, *font, style, wrapWidth)) {
    size.x = std::max(size.x, l.width);
    size.y += l.height;
  }
  return size;
}

}  // namespace engine
