// Escaping for log lines: a UTF-8 walk that copies printable characters whole and
// writes everything else as an escape.
#include "engine/core/PrintableText.h"

#include <cstdio>

namespace engine {
namespace {

// Length of the valid UTF-8 sequence at text[i] (1 to 4) and its code point; 0 when the
// bytes there are not one (a stray continuation, an overlong form, a surrogate, a cut end).
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& point) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  if (lead < 0x80) {
    point = lead;
    return 1;
  }
  size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || i + length > text.size()) return 0;
  point = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    point = (point << 6) | (byte(i + k) & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return length;
}

bool IsControl(char32_t point) {
  return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029;
}

// A control character of ASCII as \xNN, of the rest of Unicode as \u{NNNN}.
std::string Escape(char32_t point) {
  switch (point) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
  }
  char text[16];
  std::snprintf(text, sizeof text, point < 0x80 ? "\\x%02X" : "\\u{%04X}", static_cast<unsigned>(point));
  return text;
}

}  // namespace

std::string Printable(std::string_view text, size_t maxBytes) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    char32_t point = 0;
    size_t length = DecodeUtf8(text, i, point);
    std::string piece;
    if (length == 0) {
      char byte[8];
      std::snprintf(byte, sizeof byte, "\\x%02X", static_cast<unsigned char>(text[i]));
      piece = byte;
      length = 1;
    } else if (IsControl(point)) {
      piece = Escape(point);
    } else {
      piece = text.substr(i, length);
    }
    if (out.size() + piece.size() > maxBytes) {
      return out + "... (" + std::to_string(text.size()) + " bytes)";
    }
    out += piece;
    i += length;
  }
  return out;
}

}  // namespace engine
