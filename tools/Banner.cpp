// Banner comments: text drawn in the banner font inside comment lines, one output
// line per glyph row; characters without a glyph are skipped.
#include "tools/BannerFont.h"
#include "tools/Generators.h"

namespace IO {

namespace {

// UTF-8 to code points; a malformed byte stands for itself.
std::u32string Decode(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    // The lead byte tells how many continuation bytes follow, and the shifted mask below strips
    // its length bits. For the bytes D0 81, extra is 1, D0 & 1F is 10, and adding the low six bits
    // of 81 gives U+0401.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (i + extra >= s.size()) extra = 0;  // cut short at the end
    char32_t cp = extra ? c & (0x3F >> extra) : c;
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += cp;
    i += 1 + extra;
  }
  return out;
}

// Encodes one code point of up to three bytes, so cp must not exceed U+FFFF; U+2588 becomes E2 96
// 88.
void Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

void AppendGlyph(std::string& out, const BannerFont::Font& font, size_t glyph, int row) {
  for (int k = 0; k < BannerFont::kGlyphWidth; ++k) Append(out, font.rows[row][glyph * BannerFont::kGlyphWidth + k]);
}

}  // namespace

std::string GetComment(std::string_view str, int tabSize) {
  const BannerFont::Font& font = BannerFont::Get();
  std::u32string text = Decode(str);
  // Row 0 is needed just for the marks of these letters. The choice is made once for the whole
  // text, so its lines all have equal height.
  int firstRow = text.find_first_of(U"ЁЙ") != std::u32string::npos ? 0 : 1;
  // Keeps the modulo below from dividing by zero.
  if (tabSize < 1) tabSize = 1;
  size_t space = font.charDataStr.find(U' ');
  std::string out;
  size_t start = 0;
  // With <=, an empty text or a trailing newline still yields a block of bare comment lines.
  while (start <= text.size()) {
    size_t end = text.find(U'\n', start);
    if (end == std::u32string::npos) end = text.size();
    for (int j = firstRow; j < BannerFont::kRows; ++j) {
      out += "\n\t// ";
      int column = 0;
      for (size_t i = start; i < end; ++i) {
        if (text[i] == U'\t') {
          // Pads to the next tab stop, counted in glyphs: at column 5 with tabSize 4 it draws 3
          // spaces and reaches column 8.
          for (int s = tabSize - column % tabSize; s > 0; --s) AppendGlyph(out, font, space, j);
          column += tabSize - column % tabSize;
        } else if (size_t g = font.charDataStr.find(text[i]); g != std::u32string::npos) {
          AppendGlyph(out, font, g, j);
          ++column;
        }
      }
    }
    start = end + 1;
  }
  return out;
}

}  // namespace IO
