// HTML colour texts: hex digits are widened (#F80 is #FF8800) and divided by 255;
// names compare without regard to case.
#include "toolkit/extensions/HtmlColor.h"

#include <array>
#include <cctype>
#include <utility>

using namespace engine;

namespace {

// Reads a colour from hex digits or from a fixed name table. ParseHtmlColor hands a text starting
// with "#" to ParseHex and compares others with kNames; a malformed hex text gives nullopt without
// trying the names. The names here must be lower case, because EqualsIgnoreCase lowers only the
// text it is given.
constexpr std::array<std::pair<std::string_view, Color32>, 22> kNames{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 139, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},       {"orange", {255, 165, 0, 255}},      {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},    {"green", {0, 128, 0, 255}},         {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},      {"teal", {0, 128, 128, 255}},        {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

std::optional<Color> ParseHex(std::string_view hex) {
  bool shortForm = hex.size() == 3 || hex.size() == 4;
  if (!shortForm && hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts at 255, so three-channel forms come out opaque.
  int channels[4] = {0, 0, 0, 255};
  int width = shortForm ? 1 : 2;
  // The size check above leaves one to two digits a channel and at most four channels, so neither
  // index runs out of range.
  for (size_t i = 0; i * width < hex.size(); ++i) {
    int value = 0;
    for (int k = 0; k < width; ++k) {
      int d = HexDigit(hex[i * width + k]);
      if (d < 0) return std::nullopt;
      value = value * 16 + d;
    }
    // Multiplying by 17 repeats the digit: 8 becomes 136, which is 0x88, and F becomes 255.
    channels[i] = shortForm ? value * 17 : value;
  }
  return Color::Bytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (!text.empty() && text[0] == '#') return ParseHex(text.substr(1));
  // An empty text also gets here and matches no name, so it yields nullopt.
  for (const auto& [name, c] : kNames)
    if (EqualsIgnoreCase(text, name)) return FromColor32(c);
  return std::nullopt;
}
