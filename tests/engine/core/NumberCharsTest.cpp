// engine::FloatToChars / FloatFromChars give what the standard functions give on the
// native build, in the "C" locale and in a locale with a decimal comma.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/NumberChars.h"

using engine::FloatFromChars;
using engine::FloatToChars;

namespace {

// Compares the engine's float text conversion with the standard library's, using the library as
// the oracle rather than a table of expected strings. Paired helpers run the same input through
// both sides and reduce the outcome to something comparable: a string for writing, a Read for
// parsing. Two shared routines loop over the sample values and texts. They run once in the default
// locale and again after the process locale has been switched to one with a decimal comma.
std::string Ours(double v, std::chars_format f, int precision) {
  char b[512];
  auto r = FloatToChars(b, b + sizeof b, v, f, precision);
  return r.ec == std::errc() ? std::string(b, r.ptr) : "error";
}

std::string Standard(double v, std::chars_format f, int precision) {
  char b[512];
  auto r = std::to_chars(b, b + sizeof b, v, f, precision);
  return r.ec == std::errc() ? std::string(b, r.ptr) : "error";
}

// Values with ties, carries, tiny and huge magnitudes, and seeded random bit patterns.
std::vector<double> WrittenValues() {
  std::vector<double> v{
      0.0, -0.0,       0.5,  1.5,   2.5,          0.125, 0.0625, 9.9999995,    999999.5,           1234.4,
      1.1, 12345678.0, 1e-5, 1e-45, 3.4028235e38, 1e300, -7.25,  double(0.1f), double(16777217.0f)};
  // The fixed seed yields the same bit patterns on each run, so a failure can be reproduced.
  // Patterns that decode to infinity or NaN are dropped below.
  std::mt19937 rng(7);
  for (int i = 0; i < 4000; ++i) {
    uint32_t bits = rng();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    if (std::isfinite(f)) v.push_back(f);
  }
  return v;
}

// Returns void because a failing ASSERT leaves the function with a plain return. It ends this
// helper, not the test that called it.
void ExpectWritesAsStandard() {
  for (double v : WrittenValues()) {
    for (int precision : {0, 3, 6}) {
      ASSERT_EQ(Ours(v, std::chars_format::scientific, precision),
                Standard(v, std::chars_format::scientific, precision))
          << v;
      // Larger magnitudes such as 1e300 are compared in scientific form alone; fixed form would
      // spell out some 300 digits.
      if (std::fabs(v) < 1e30) {
        ASSERT_EQ(Ours(v, std::chars_format::fixed, precision), Standard(v, std::chars_format::fixed, precision)) << v;
      }
    }
  }
}

struct Read {
  std::errc ec;
  size_t used;
  float value;
};

Read ReadOurs(const std::string& s) {
  // from_chars leaves its output untouched on failure, so -99 surviving on both sides shows that a
  // rejected or out-of-range text wrote nothing.
  float v = -99;
  auto r = FloatFromChars(s.data(), s.data() + s.size(), v);
  // The count of characters consumed: 3 for "1.5.2", 1 for "1e+" where the exponent has no digits,
  // 0 when nothing matches.
  return {r.ec, size_t(r.ptr - s.data()), v};
}

Read ReadStandard(const std::string& s) {
  float v = -99;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return {r.ec, size_t(r.ptr - s.data()), v};
}

void ExpectReadsAsStandard() {
  const char* texts[] = {"2.5",
                         "-2.5",
                         "1.234568E+07",
                         "1e3",
                         "1E-3",
                         ".5",
                         "5.",
                         "-.5",
                         "0",
                         "-0",
                         "00012",
                         "1.5.2",
                         "12a",
                         "1e",
                         "1e+",
                         "1e-x",
                         "1ex",
                         ".",
                         "-",
                         "-.",
                         "",
                         " 1",
                         "+1",
                         "--1",
                         "e5",
                         "0x1p3",
                         "inf",
                         "-INF",
                         "Infinity",
                         "infinit",
                         "nan",
                         "NaN(abc)",
                         "nan(",
                         "1e99",
                         "-1e99",
                         "1e-99",
                         "0e-99",
                         "0.0000e999",
                         "1.4e-45",
                         "3.4028235e38",
                         "3.4028236e38",
                         "1,5",
                         "0.1000000000000000000000000000000000000000000001",
                         "16777217",
                         "9.99999995e-1"};
  for (const std::string text : texts) {
    Read ours = ReadOurs(text), standard = ReadStandard(text);
    EXPECT_EQ(ours.ec, standard.ec) << '"' << text << '"';
    EXPECT_EQ(ours.used, standard.used) << '"' << text << '"';
    // NaN compares unequal even to itself, so it needs its own check.
    if (std::isnan(standard.value))
      EXPECT_TRUE(std::isnan(ours.value)) << '"' << text << '"';
    else
      EXPECT_EQ(ours.value, standard.value) << '"' << text << '"';
  }
}

}  // namespace

TEST(NumberChars, WritesWhatToCharsWrites) { ExpectWritesAsStandard(); }

TEST(NumberChars, ReadsWhatFromCharsReads) { ExpectReadsAsStandard(); }

TEST(NumberChars, TooSmallBufferIsAnError) {
  char b[4];
  auto r = FloatToChars(b, b + sizeof b, 123.456, std::chars_format::fixed, 3);
  // "123.456" needs seven characters and the buffer has four. As with to_chars, the returned
  // pointer is then the end of the buffer.
  EXPECT_EQ(r.ec, std::errc::value_too_large);
  EXPECT_EQ(r.ptr, b + sizeof b);
}

TEST(NumberChars, ADecimalCommaLocaleChangesNothing) {
  const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "nl_NL.UTF-8"};
  const char* set = nullptr;
  // setlocale returns null for a locale that is not installed, so the first one available wins.
  for (const char* name : commaLocales)
    if ((set = std::setlocale(LC_ALL, name))) break;
  if (!set) GTEST_SKIP() << "no locale with a decimal comma is installed";
  ExpectReadsAsStandard();  // std:: is locale-free, so agreeing with it proves ours is too
  ExpectWritesAsStandard();
  // The locale belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_ALL, "C");
}
