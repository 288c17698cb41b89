// The rich-text tag parser and HTML colour parsing.
#include "engine/render/RichText.h"

#include <cctype>
#include <charconv>
#include <utility>

#include "engine/core/NumberChars.h"

namespace engine {

namespace {

struct Named {
  std::string_view name;
  Color32 c;
};

constexpr Named kNames[] = {
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},       {"orange", {255, 165, 0, 255}},      {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},    {"green", {0, 128, 0, 255}},         {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},      {"teal", {0, 128, 128, 255}},        {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
};

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = char(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The digits are checked first and out is written last, so a failed parse leaves it as it was. An
// empty string passes the digit check but fails on length.
bool ParseHex(std::string_view h, Color& out) {
  for (char c : h)
    if (Hex(c) < 0) return false;
  int ch[4] = {255, 255, 255, 255};
  if (h.size() == 3 || h.size() == 4) {
    // Times 17 doubles a digit: 8 becomes 136 (hex 88) and f becomes 255.
    for (size_t i = 0; i < h.size(); ++i) ch[i] = Hex(h[i]) * 17;
  } else if (h.size() == 6 || h.size() == 8) {
    // Two digits make a channel: 80 gives 8 * 16 + 0 = 128. Without a fourth pair alpha stays 255.
    for (size_t i = 0; i < h.size() / 2; ++i) ch[i] = Hex(h[2 * i]) * 16 + Hex(h[2 * i + 1]);
  } else {
    return false;
  }
  out = Color::Bytes(ch[0], ch[1], ch[2], ch[3]);
  return true;
}

struct Style {
  Color color;
  bool bold = false, italic = false;
  float size = 0;
};

// Applies one tag body (without brackets) to the stacks; false when it is not a tag we know.
bool ApplyTag(std::string_view tag, std::vector<Color>& colors, int& bold, int& italic, std::vector<float>& sizes) {
  // Strips quotes only when both ends carry the same one; otherwise the value is used as written.
  auto value = [&](std::string_view key) -> std::string_view {
    std::string_view v = tag.substr(key.size());
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
      v = v.substr(1, v.size() - 2);
    return v;
  };
  if (tag.rfind("color=", 0) == 0) {
    Color c = Color::White();
    // An unknown colour still pushes an entry, so its closing tag removes that one and not an
    // outer colour.
    if (!ParseHtmlColor(value("color="), c)) c = Color::White();
    colors.push_back(c);
    return true;
  }
  if (tag.rfind("size=", 0) == 0) {
    std::string_view v = value("size=");
    float s = 0;
    auto [end, ec] = FloatFromChars(v.data(), v.data() + v.size(), s);
    // A size that is unreadable or not positive refuses the tag, which then appears as text.
    if (ec != std::errc() || s <= 0) return false;
    sizes.push_back(s);
    return true;
  }
  if (tag == "b") return ++bold, true;
  if (tag == "i") return ++italic, true;
  // Closing tags: a stray one is dropped.
  if (tag == "/color") return (colors.size() > 1 ? colors.pop_back() : void()), true;
  // The size stack may run empty, meaning the default size. The colour stack always keeps the base
  // colour, since Walk reads its last entry for every run.
  if (tag == "/size") return (sizes.empty() ? void() : sizes.pop_back()), true;
  // Counted, not switched, so in <b><b>x</b>y</b> the y is still bold.
  if (tag == "/b") return bold = bold > 0 ? bold - 1 : 0, true;
  if (tag == "/i") return italic = italic > 0 ? italic - 1 : 0, true;
  return false;
}

template <class Emit>
void Walk(std::string_view text, Color base, Emit emit) {
  std::vector<Color> colors{base};
  std::vector<float> sizes;
  int bold = 0, italic = 0;
  std::string pending;
  auto flush = [&] {
    if (!pending.empty()) emit(TextRun{pending, colors.back(), bold > 0, italic > 0, sizes.empty() ? 0 : sizes.back()});
    pending.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      // The nearest > may belong to a later tag. In "a < b <b>c" the first try reads " b <b",
      // which is refused, so the < is kept as text and the scan goes on to find the real tag.
      size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        // The tag is tried on copies, because the pending text must first be emitted in the old
        // style, and only if the tag is understood.
        std::vector<Color> c2 = colors;
        std::vector<float> s2 = sizes;
        int b2 = bold, i2 = italic;
        if (ApplyTag(tag, c2, b2, i2, s2)) {
          flush();
          colors = std::move(c2);
          sizes = std::move(s2);
          bold = b2;
          italic = i2;
          // The loop's increment then steps over the closing bracket.
          i = close;
          continue;
        }
      }
    }
    pending += text[i];
  }
  flush();
}

}  // namespace

// The colour is left unchanged when this returns false.
bool ParseHtmlColor(std::string_view text, Color& color) {
  if (text.empty()) return false;
  if (text[0] == '#') return ParseHex(text.substr(1), color);
  std::string lower;
  for (char c : text) lower += char(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& n : kNames)
    if (n.name == lower) {
      color = FromColor32(n.c);
      return true;
    }
  return false;
}

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor) {
  std::vector<TextRun> runs;
  Walk(text, baseColor, [&](TextRun r) {
    // Tags without effect still split the text: "a<b></b>b" arrives as two runs of equal style and
    // is joined to "ab" here.
    if (!runs.empty() && runs.back().color == r.color && runs.back().bold == r.bold && runs.back().italic == r.italic &&
        runs.back().size == r.size)
      runs.back().text += r.text;
    else
      runs.push_back(std::move(r));
  });
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  Walk(text, Color::White(), [&](const TextRun& r) { out += r.text; });
  return out;
}

}  // namespace engine
