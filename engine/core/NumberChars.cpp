// Float text through the C library under the "C" locale (uselocale per call, so another
// locale set by the process or a library never changes the decimal point).
#include "engine/core/NumberChars.h"

#include <locale.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

namespace {

locale_t CLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return c;
}

// Sets the "C" locale for the calling thread while it lives.
struct ScopedCLocale {
  locale_t previous = uselocale(CLocale());
  ~ScopedCLocale() { uselocale(previous); }
};

bool StartsWithWord(const char* p, const char* last, const char* word) {
  size_t n = std::strlen(word);
  if (size_t(last - p) < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(p[i])) != word[i]) return false;
  return true;
}

const char* SkipDigits(const char* p, const char* last) {
  while (p < last && *p >= '0' && *p <= '9') ++p;
  return p;
}

// The end of the longest general-format number at p (p itself when there is none), and
// whether its digits are all zeros.
const char* ScanNumber(const char* p, const char* last, bool& allZero) {
  const char* start = p;
  const char* digits = SkipDigits(p, last);
  bool any = digits > p;
  const char* q = digits;
  if (q < last && *q == '.') {
    const char* frac = SkipDigits(q + 1, last);
    if (any || frac > q + 1) {
      any = true;
      q = frac;
    }
  }
  if (!any) return start;
  allZero = true;
  for (const char* d = start; d < q; ++d)
    if (*d >= '1' && *d <= '9') allZero = false;
  if (q < last && (*q == 'e' || *q == 'E')) {
    const char* e = q + 1;
    if (e < last && (*e == '+' || *e == '-')) ++e;
    const char* expEnd = SkipDigits(e, last);
    if (expEnd > e) q = expEnd;
  }
  return q;
}

// The end of inf, infinity, nan or nan(letters, digits, _) at p, or p.
const char* ScanSpecial(const char* p, const char* last) {
  if (StartsWithWord(p, last, "infinity")) return p + 8;
  if (StartsWithWord(p, last, "inf")) return p + 3;
  if (!StartsWithWord(p, last, "nan")) return p;
  const char* q = p + 3;
  if (q < last && *q == '(') {
    const char* r = q + 1;
    while (r < last && (std::isalnum(static_cast<unsigned char>(*r)) || *r == '_')) ++r;
    if (r < last && *r == ')') return r + 1;
  }
  return q;
}

}  // namespace

std::to_chars_result FloatToChars(char* first, char* last, double value, std::chars_format format, int precision) {
  char buffer[400];  // the fixed text of the largest double has 309 digits before the point
  int n = 0;
  {
    ScopedCLocale c;
    const char* spec = format == std::chars_format::scientific ? "%.*e" : "%.*f";
    n = std::snprintf(buffer, sizeof buffer, spec, precision, value);
  }
  if (n < 0 || n >= int(sizeof buffer) || n > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, buffer, size_t(n));
  return {first + n, std::errc()};
}

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
  const char* p = first;
  if (p < last && *p == '-') ++p;
  bool allZero = false;
  const char* end = ScanSpecial(p, last);
  bool special = end > p;
  if (!special) end = ScanNumber(p, last, allZero);
  if (end == p) return {first, std::errc::invalid_argument};
  std::string text(first, end);  // strtof needs a terminated text
  float parsed = 0;
  {
    ScopedCLocale c;
    parsed = std::strtof(text.c_str(), nullptr);
  }
  bool overflow = !special && std::isinf(parsed);
  bool underflow = !special && parsed == 0 && !allZero;
  if (overflow || underflow) return {end, std::errc::result_out_of_range};
  value = parsed;
  return {end, std::errc()};
}

}  // namespace engine
