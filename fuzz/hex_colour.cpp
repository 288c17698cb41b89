// Fuzzes the hex colour readers: HexCol and the HTML colour parser take any text, and
// a colour read from hex digits is written back as the same digits.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/render/RichText.h"
#include "toolkit/extensions/ExtensionTypeCast.h"

namespace Cast = ExtensionTypeCast;

namespace {

bool IsHexDigits(std::string_view s) {
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::Color html;
  engine::ParseHtmlColor(text, html);
  engine::Color c = Cast::HexCol(text);
  // Eight hex digits, with or without "#", are one exact colour.
  std::string_view digits = text.starts_with('#') ? text.substr(1) : text;
  if (digits.size() == 8 && IsHexDigits(digits) && Cast::HexStr(c, true, false) != Upper(digits)) std::abort();
  if (digits.size() == 6 && IsHexDigits(digits) && Cast::HexStr(c, false, false) != Upper(digits)) std::abort();
  return 0;
}
