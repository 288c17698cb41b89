// The banner font for IO::GetComment: the characters that have glyphs, and five text
// rows in which glyph i occupies characters 6i to 6i + 5 (row 0: marks above letters).
#pragma once
#include <string>
#include <vector>

namespace BannerFont {

inline constexpr int kRows = 5;
inline constexpr int kGlyphWidth = 6;

struct Font {
  std::u32string charDataStr;        // 165 characters
  std::vector<std::u32string> rows;  // charDataArr: kRows rows of 6 * 165 characters
};

// Built once, on first use.
const Font& Get();

}  // namespace BannerFont
