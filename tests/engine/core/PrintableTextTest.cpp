// Outside text made safe for a log line: what is escaped, what passes whole, and where
// a long text is cut.
#include <gtest/gtest.h>

#include "engine/core/PrintableText.h"

using engine::Printable;

TEST(Printable, EscapesWhatCouldBreakOrForgeALine) {
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"plain text", "ab_test_key B", "ab_test_key B"},
      {"line breaks and tabs", "a\nb\r\tc", "a\\nb\\r\\tc"},
      {"terminal escape and DEL", "\x1b[2J\x7f", "\\x1B[2J\\x7F"},
      {"NUL", std::string("a\0b", 3), "a\\x00b"},
      {"accented letters and emoji pass whole", "caf\xC3\xA9 \xF0\x9F\x8D\x8C", "caf\xC3\xA9 \xF0\x9F\x8D\x8C"},
      {"C1 control (NEL)",
       "a\xC2\x85"
       "b",
       "a\\u{0085}b"},
      {"Unicode line separator",
       "a\xE2\x80\xA8"
       "b",
       "a\\u{2028}b"},
      {"stray continuation byte",
       "a\x80"
       "b",
       "a\\x80b"},
      {"overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
      {"surrogate half", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"sequence cut at the end", "ok\xE2\x82", "ok\\xE2\\x82"},
  };
  for (const Case& c : cases) EXPECT_EQ(Printable(c.text), c.shown) << c.name;
}

TEST(Printable, CutsLongTextAtACharacterAndGivesItsSize) {
  EXPECT_EQ(Printable(std::string(10, 'y'), 10), std::string(10, 'y'));
  EXPECT_EQ(Printable(std::string(11, 'y'), 10), std::string(10, 'y') + "... (11 bytes)");
  // A two-byte letter that would straddle the cut is left out whole; so is an escape.
  EXPECT_EQ(Printable("abc\xC3\xA9", 4), "abc... (5 bytes)");
  EXPECT_EQ(Printable("abc\n", 4), "abc... (4 bytes)");
}
