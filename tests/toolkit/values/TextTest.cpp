// The number text rule, grouped numbers, placeholder filling and minutes:seconds.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "toolkit/text/AText.h"
#include "toolkit/text/NumberText.h"

namespace {

TEST(NumberText, FloatsUseSevenSignificantDigits) {
  // Plain digits serve from 0.0001 up to seven digits before the point; outside that an exponent
  // of at least two digits appears. 12345678 has eight digits and is rounded to 1.234568E+07,
  // while 9999999 still fits. Negative zero loses its sign.
  struct Case {
    float in;
    const char* want;
  } cases[] = {
      {1.1f, "1.1"},
      {120, "120"},
      {12345678, "1.234568E+07"},
      {10000000, "1E+07"},
      {9999999, "9999999"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {-2.5f, "-2.5"},
      {0, "0"},
      {-0.0f, "0"},
      {1.0f / 3, "0.3333333"},
      {123456.7f, "123456.7"},
      {0.00012345f, "0.00012345"},
      {1e20f, "1E+20"},
      {-1.5e-7f, "-1.5E-07"},
      {3.4028235e38f, "3.402823E+38"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (auto c : cases) EXPECT_EQ(NumStr(c.in), c.want) << c.want;
  EXPECT_EQ(NumStr(-42), "-42");
  // The lowest int has no positive counterpart, so code that negates first and then writes the
  // digits would overflow here.
  EXPECT_EQ(NumStr(std::numeric_limits<int>::min()), "-2147483648");
}

TEST(NumberText, GroupedRoundsHalvesAwayFromZero) {
  // 2.5 gives 3 here, while M::Round gives 2 for the same number. A value that rounds to zero
  // loses its sign, so -0.4 is "0" and not "-0".
  struct Case {
    float in;
    const char* want;
  } cases[] = {{1234.4f, "1,234"}, {1234.5f, "1,235"}, {-1234.5f, "-1,235"},   {0.5f, "1"}, {2.5f, "3"},
               {-0.4f, "0"},       {999, "999"},       {1000000, "1,000,000"}, {12, "12"}};
  for (auto c : cases) EXPECT_EQ(GroupedStr(c.in), c.want) << c.want;
  // The largest float has 39 digits before the point, and groups of three need (39 - 1) / 3 = 12
  // commas. This pins that the buffer and the arithmetic go beyond the integer types.
  EXPECT_EQ(GroupedStr(3.4028235e38f).size(), 39u + 12u);
}

TEST(NumberText, ReadsNumbersWithBlanksAndRejectsTheRest) {
  EXPECT_EQ(NumberText::ReadFloat(" 2.5 "), 2.5f);
  EXPECT_EQ(NumberText::ReadFloat("+1e3"), 1000.0f);
  // This is the text written for 12345678; reading it back gives 12345680, so the digits beyond
  // the seventh are gone.
  EXPECT_EQ(NumberText::ReadFloat("1.234568E+07"), 12345680.0f);
  EXPECT_EQ(NumberText::ReadInt("-7"), -7);
  // A number must fill the whole text apart from outer blanks. "+-1" guards the handling of a
  // leading plus, and "1e99" is well formed but beyond the range of float.
  for (const char* bad : {"", " ", "12a", "1.5.2", "--1", "+-1", "1e99"})
    EXPECT_FALSE(NumberText::ReadFloat(bad)) << bad;
  // A fraction is rejected and not cut off, and so is a number too large for int.
  for (const char* bad : {"", "1.5", "x", "99999999999"}) EXPECT_FALSE(NumberText::ReadInt(bad)) << bad;
}

TEST(AFormat, TwoEntriesReplaceEveryOccurrenceOrAppend) {
  // With exactly one pair, a key that is found is replaced everywhere; one that is not found has
  // its value added at the end, as with "$" below.
  EXPECT_EQ(A::Format("LEVEL (data)", {"(data)", 3}), "LEVEL 3");
  EXPECT_EQ(A::Format("(data)/(data)", {"(data)", "x"}), "x/x");
  EXPECT_EQ(A::Format("$", {"(data)", 12.5f}), "$12.5");
  EXPECT_EQ(A::Format("(DATA)", {"(data)", "v"}), "(DATA)v");  // case-sensitive
  EXPECT_EQ(A::Format("", {"(data)", "v"}), "v");
  EXPECT_EQ(A::Format("keep", {"", "v"}), "keepv");  // an empty key matches nowhere
}

TEST(AFormat, FewerEntriesKeepTheFormatAndMoreApplyPairsInOrder) {
  // No entries, or a key without a value, leave the format as it is.
  EXPECT_EQ(A::Format("as is (data)", {}), "as is (data)");
  EXPECT_EQ(A::Format("as is (data)", {"(data)"}), "as is (data)");
  // With more than one pair, a missing key is skipped and nothing is appended: "(score2)" leaves
  // no trace in the result.
  EXPECT_EQ(A::Format("(place). (name) (score)", {"(name)", "Ann", "(score)", 120.0f, "(score2)", 0.0f, "(place)", 2}),
            "2. Ann 120");
  // Each pair works on the result of the one before: "(a)" becomes "(b)", which the second pair
  // turns into "done".
  EXPECT_EQ(A::Format("(a)", {"(a)", "(b)", "(b)", "done", "odd"}), "done");  // chained; odd last ignored
  EXPECT_EQ(A::Format("(b)(a)", {"(a)", "x", "(b)", ""}), "x");
  EXPECT_EQ(A::Format("aaa", {"aa", "b", "zz", "q"}), "ba");  // matches left to right
  // The replacement is longer than its key, so the search has to go on after the inserted text and
  // not at the old position.
  EXPECT_EQ(A::Format("(a)-(a)-(a)", {"(a)", "longer text", "-", "+"}), "longer text+longer text+longer text");
  std::vector<std::string> dynamic{"(name)", "Bo", "(score)", "7"};
  EXPECT_EQ(A::Format("(name): (score)", dynamic), "Bo: 7");
}

TEST(ATimeStr, MinutesOfTheHourAndFlooredSeconds) {
  // Whole hours are dropped: 3725 - 3600 = 125 seconds, or 02:05. The fraction is cut, so 59.99
  // stays at 59, and the sign is ignored. Infinity has no remainder and needs a result of its own,
  // 00:00. 3600061 is 1000 hours and 61 seconds, giving 01:01.
  struct Case {
    float in;
    const char* want;
  } cases[] = {
      {0, "00:00"},           {125.9f, "02:05"},    {3725, "02:05"}, {59.99f, "00:59"},
      {3599, "59:59"},        {3600, "00:00"},      {-5, "00:05"},   {std::numeric_limits<float>::infinity(), "00:00"},
      {36000000.0f, "00:00"}, {3600061.0f, "01:01"}};
  for (auto c : cases) EXPECT_EQ(A::TimeStr(c.in), c.want) << c.in;
}

}  // namespace
