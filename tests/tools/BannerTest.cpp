// Banner comments: the font's shape, and the lines GetComment draws.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "tools/BannerFont.h"
#include "tools/Generators.h"

namespace {

// Checks the banner drawing from both ends: the font table, a character list beside five rows of
// six-character cells, and the comment text that GetComment makes from it. Lines drops the empty
// lines of a comment, GlyphChars measures one that is left, and Glyph cuts a single cell out of a
// font row.
std::vector<std::string> Lines(const std::string& comment) {
  std::vector<std::string> lines;
  std::istringstream in(comment);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// Characters (code points) of a UTF-8 line after its "\t// ".
size_t GlyphChars(const std::string& line) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a three-byte block
  // such as U+2588 (E2 96 88) counts once.
  size_t n = 0;
  for (size_t i = 4; i < line.size(); ++i) n += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
  return n;
}

// The character must be in charDataStr: a failed find gives npos, and the offset made from it lies
// past the row, so substr throws.
std::u32string Glyph(const BannerFont::Font& f, char32_t ch, int row) {
  return f.rows[row].substr(f.charDataStr.find(ch) * 6, 6);
}

}  // namespace

TEST(BannerFont, HoldsTheGlyphsInBlockCharacters) {
  const BannerFont::Font& f = BannerFont::Get();
  ASSERT_EQ(f.charDataStr.size(), 165u);
  EXPECT_EQ(std::set<char32_t>(f.charDataStr.begin(), f.charDataStr.end()).size(), 165u);
  ASSERT_EQ(f.rows.size(), 5u);
  for (const std::u32string& row : f.rows) {
    EXPECT_EQ(row.size(), 990u);
    for (char32_t c : row) EXPECT_TRUE(c == U' ' || c == U'\u2580' || c == U'\u2584' || c == U'\u2588');
  }
  // Row 0 holds only the marks above letters, so it must be blank for all but these four.
  for (size_t i = 0; i < f.charDataStr.size(); ++i) {
    bool marked = std::u32string(U"ЁЙёй").find(f.charDataStr[i]) != std::u32string::npos;
    EXPECT_EQ(f.rows[0].substr(i * 6, 6) != U"      ", marked) << "glyph " << i;
  }
}

TEST(BannerFont, LettersThatLookDifferentHaveDifferentGlyphs) {
  const BannerFont::Font& f = BannerFont::Get();
  std::set<std::u32string> seen;
  for (char32_t ch :
       std::u32string(U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789БГДЖЗИЛПУФЦЧШЩЪЫЬЭЮЯӨ")) {
    // The five rows are joined into one 30-character key, so glyphs that share some rows still
    // count as different.
    std::u32string all;
    for (int r = 0; r < 5; ++r) all += Glyph(f, ch, r);
    EXPECT_TRUE(seen.insert(all).second) << "a duplicate glyph for " << int(ch);
  }
  EXPECT_EQ(Glyph(f, U'Ё', 1), Glyph(f, U'Е', 1));
  EXPECT_NE(Glyph(f, U'Ё', 0), Glyph(f, U'Е', 0));
}

TEST(GetComment, TwoLettersGiveFourLinesOfTwelve) {
  std::string out = IO::GetComment("AB", 4);
  std::vector<std::string> lines = Lines(out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(out.substr(0, 5), "\n\t// ");
  for (const std::string& l : lines) EXPECT_EQ(GlyphChars(l), 12u) << l;
}

TEST(GetComment, MarkedCapitalsAddTheMarkRowAndLinesSplitAtLineFeeds) {
  EXPECT_EQ(Lines(IO::GetComment("ЙА", 4)).size(), 5u);
  // The small letter has a mark in the font's row 0 too, yet it does not bring the fifth line.
  EXPECT_EQ(Lines(IO::GetComment("й", 4)).size(), 4u);
  std::vector<std::string> two = Lines(IO::GetComment("A\nBC", 4));
  ASSERT_EQ(two.size(), 8u);
  EXPECT_EQ(GlyphChars(two[0]), 6u);
  EXPECT_EQ(GlyphChars(two[4]), 12u);
}

TEST(GetComment, TabsReachTheNextStopAndUnknownCharactersAreSkipped) {
  const BannerFont::Font& f = BannerFont::Get();
  std::vector<std::string> tab = Lines(IO::GetComment("AB\tC", 4));
  ASSERT_EQ(tab.size(), 4u);
  EXPECT_EQ(GlyphChars(tab[0]), 6u * 5);  // A, B, two space glyphs, C
  std::string row1 = tab[0].substr(4);
  EXPECT_NE(row1.find("            "), std::string::npos);
  // From column 0 the tab fills all four columns, so four spaces and A make five glyphs.
  EXPECT_EQ(GlyphChars(Lines(IO::GetComment("\tA", 4))[0]), 6u * 5);
  EXPECT_EQ(GlyphChars(Lines(IO::GetComment("A\u00e9B\u20ac", 4))[0]), 12u);
  EXPECT_EQ(Glyph(f, U' ', 2), U"      ");
}
