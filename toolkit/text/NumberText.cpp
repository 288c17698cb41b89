// Number texts: engine::FloatToChars gives exact, locale-free digits, which are then laid
// out in the general (7 significant digits) or grouped form.
#include "toolkit/text/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/NumberChars.h"

namespace NumberText {
namespace {

// Room is not checked, so the buffer must hold the longest text: the largest negative float in
// grouped form takes 39 digits, 12 commas and a sign, 52 characters.
void Append(NumBuf& b, std::string_view s) {
  std::memcpy(b.data + b.size, s.data(), s.size());
  b.size = static_cast<unsigned char>(b.size + s.size());
}
void Append(NumBuf& b, char c) { b.data[b.size++] = c; }

// True means the text is complete and the caller must return, as there are no digits to lay out.
bool WriteSpecial(NumBuf& b, double f) {
  if (std::isnan(f))
    Append(b, "NaN");
  else if (std::isinf(f))
    Append(b, f < 0 ? "-Infinity" : "Infinity");
  else
    return false;
  return true;
}

// Lays out significant digits d (no trailing zeros) with decimal exponent exp.
void LayOut(NumBuf& b, std::string_view d, int exp) {
  // Exponents from -4 to 6 are written plainly: 0.0001 stays "0.0001", while 0.00001 becomes
  // "1E-05" and 12345678 becomes "1.234568E+07".
  if (exp >= 7 || exp < -4) {
    Append(b, d[0]);
    if (d.size() > 1) {
      Append(b, '.');
      Append(b, d.substr(1));
    }
    char e[8];
    int n = std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
    Append(b, std::string_view(e, n));
  } else if (exp >= 0) {
    // Trimmed zeros before the point are put back: digits "12" with exponent 3 give "1200", while
    // "125" with exponent 1 gives "12.5".
    for (int i = 0; i <= exp; ++i) Append(b, i < static_cast<int>(d.size()) ? d[i] : '0');
    if (static_cast<int>(d.size()) > exp + 1) {
      Append(b, '.');
      Append(b, d.substr(exp + 1));
    }
  } else {
    Append(b, "0.");
    // Writes -exp - 1 zeros: digits "125" with exponent -3 give "0.00125".
    for (int i = -1; i > exp; --i) Append(b, '0');
    Append(b, d);
  }
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::strchr(" \t\n\r\v\f", s.front())) s.remove_prefix(1);
  while (!s.empty() && std::strchr(" \t\n\r\v\f", s.back())) s.remove_suffix(1);
  return s;
}

// A leading plus is allowed (from_chars only takes a minus), but not before a sign.
std::string_view DropPlus(std::string_view s) {
  // "+5" becomes "5", but "+-5" keeps its plus, so that parsing rejects it instead of reading -5.
  if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  return s;
}

}  // namespace

NumBuf Write(float value) {
  NumBuf b;
  double f = value;
  if (WriteSpecial(b, f)) return b;
  // Negative zero also compares equal to 0, so it is written without a sign.
  if (f == 0) {
    Append(b, '0');
    return b;
  }
  char sci[32];  // d.dddddde+XX
  auto res = engine::FloatToChars(sci, sci + sizeof sci, std::fabs(f), std::chars_format::scientific, 6);
  std::string_view text(sci, res.ptr - sci);
  size_t ePos = text.find('e');
  // FloatToChars does not terminate its output, so the exponent is read within the text.
  int exp = 0;
  std::string_view expText = text.substr(ePos + 1);
  // from_chars rejects a plus, and exp would stay 0.
  if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
  std::from_chars(expText.data(), expText.data() + expText.size(), exp);
  char digits[8];
  digits[0] = sci[0];
  // Skips the point at sci[1]: "1.500000e+03" gives "1500000", trimmed below to "15", and LayOut
  // restores "1500" from exponent 3.
  std::memcpy(digits + 1, sci + 2, 6);
  size_t n = 7;
  while (n > 1 && digits[n - 1] == '0') --n;
  if (f < 0) Append(b, '-');
  LayOut(b, std::string_view(digits, n), exp);
  return b;
}

NumBuf Write(int i) {
  NumBuf b;
  auto res = std::to_chars(b.data, b.data + sizeof b.data, i);
  b.size = static_cast<unsigned char>(res.ptr - b.data);
  return b;
}

NumBuf WriteGrouped(float value) {
  NumBuf b;
  // Halves round away from zero, so 2.5 gives "3"; -0.4 rounds to negative zero, which fails f < 0
  // and prints "0".
  double f = std::round(static_cast<double>(value));
  if (WriteSpecial(b, f)) return b;
  char digits[48];
  auto res = engine::FloatToChars(digits, digits + sizeof digits, std::fabs(f), std::chars_format::fixed, 0);
  int n = static_cast<int>(res.ptr - digits);
  if (f < 0) Append(b, '-');
  for (int i = 0; i < n; ++i) {
    // A comma goes where a multiple of three digits remains: "1,234,567". Testing i > 0 prevents a
    // leading one in "123,456".
    if (i > 0 && (n - i) % 3 == 0) Append(b, ',');
    Append(b, digits[i]);
  }
  return b;
}

std::optional<float> ReadFloat(std::string_view text) {
  std::string_view s = DropPlus(Trim(text));
  float value = 0;
  auto res = engine::FloatFromChars(s.data(), s.data() + s.size(), value);
  // The whole trimmed text must be consumed, so "12px" gives nothing rather than 12.
  if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<int> ReadInt(std::string_view text) {
  std::string_view s = DropPlus(Trim(text));
  int value = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), value);
  // Text beyond the int range, such as "3000000000", gives nothing, as does "1.5", where parsing
  // stops at the point.
  if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace NumberText

// The view points into a temporary NumBuf, so the characters are copied into a string before it
// goes away.
std::string NumStr(float f) { return std::string(NumberText::Write(f).view()); }
std::string NumStr(int i) { return std::string(NumberText::Write(i).view()); }
std::string GroupedStr(float f) { return std::string(NumberText::WriteGrouped(f).view()); }
