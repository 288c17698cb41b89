// ExtensionTypeCast's text forms, parsers and placement record.
#include "toolkit/extensions/ExtensionTypeCast.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>

#include "engine/core/NumberChars.h"
#include "engine/render/RichText.h"
#include "engine/scene/Entity.h"
#include "toolkit/extensions/Rgx.h"
#include "toolkit/text/NumberText.h"

using namespace engine;

namespace ExtensionTypeCast {
namespace {

template <class... Parts>
std::string Joined(std::string_view open, const Parts&... parts) {
  std::string out(open);
  // The fold runs left to right, and first keeps the separator away from the opening: 1.5 and -2
  // after "(" give "(1.5, -2)".
  bool first = true;
  ((out += first ? "" : ", ", out += parts.view(), first = false), ...);
  out += ')';
  return out;
}

NumberText::NumBuf ThreeDecimals(float f) {
  NumberText::NumBuf b;
  auto res = engine::FloatToChars(b.data, b.data + sizeof b.data, f, std::chars_format::fixed, 3);
  // The length comes from the end pointer, so view() covers just the characters written, such as
  // "0.500" for 0.5.
  b.size = static_cast<unsigned char>(res.ptr - b.data);
  return b;
}

// The unnamed pointer carries no data; its type picks the overload, which a return type alone
// cannot do.
std::optional<float> ReadPart(std::string_view part, float*) { return NumberText::ReadFloat(part); }
std::optional<int> ReadPart(std::string_view part, int*) { return NumberText::ReadInt(part); }

// Components of a stored vector text after its wrapper (open ... ")") is dropped.
template <class T, size_t N>
std::array<T, N> ParseParts(std::string_view text, std::string_view open) {
  std::string_view body = text;
  // The wrapper goes only when both ends are present; a bare "1, 2" is read as it stands.
  if (body.size() >= open.size() + 1 && body.starts_with(open) && body.ends_with(')'))
    body = body.substr(open.size(), body.size() - open.size() - 1);
  // Starts at zero, so components the text lacks stay 0: "(3)" read as three parts gives 3, 0, 0.
  std::array<T, N> out{};
  for (size_t i = 0; i < N; ++i) {
    size_t comma = body.find(',');
    // Without a comma the position is npos, and substr then takes the whole rest.
    std::optional<T> value = ReadPart(body.substr(0, comma), static_cast<T*>(nullptr));
    if (!value) throw FormatError("not a vector or colour text: \"" + std::string(text) + "\"");
    out[i] = *value;
    // Must come before remove_prefix: npos + 1 wraps to 0, which would leave the body as it is and
    // read the last part again.
    if (comma == std::string_view::npos) break;
    body.remove_prefix(comma + 1);
  }
  return out;
}

}  // namespace

std::string Str(Vec2 v) { return Joined("(", NumberText::Write(v.x), NumberText::Write(v.y)); }
std::string Str(Vec2i v) { return Joined("(", NumberText::Write(v.x), NumberText::Write(v.y)); }
std::string Str(Vec3 v) { return Joined("(", NumberText::Write(v.x), NumberText::Write(v.y), NumberText::Write(v.z)); }
std::string Str(Vec3i v) { return Joined("(", NumberText::Write(v.x), NumberText::Write(v.y), NumberText::Write(v.z)); }
std::string Str(Vec4 v) {
  return Joined("(", NumberText::Write(v.x), NumberText::Write(v.y), NumberText::Write(v.z), NumberText::Write(v.w));
}
std::string Str(Color c) {
  return Joined("RGBA(", ThreeDecimals(c.r), ThreeDecimals(c.g), ThreeDecimals(c.b), ThreeDecimals(c.a));
}
std::string Str(int i) { return NumStr(i); }
std::string Str(float f) { return NumStr(f); }

Vec2 V2(std::string_view text) {
  auto p = ParseParts<float, 2>(text, "(");
  return {p[0], p[1]};
}
Vec2i V2I(std::string_view text) {
  auto p = ParseParts<int, 2>(text, "(");
  return {p[0], p[1]};
}
Vec3 V3(std::string_view text) {
  auto p = ParseParts<float, 3>(text, "(");
  return {p[0], p[1], p[2]};
}
Vec3i V3I(std::string_view text) {
  auto p = ParseParts<int, 3>(text, "(");
  return {p[0], p[1], p[2]};
}
Vec4 V4(std::string_view text) {
  auto p = ParseParts<float, 4>(text, "(");
  return {p[0], p[1], p[2], p[3]};
}
Color Col(std::string_view text) {
  auto p = ParseParts<float, 4>(text, "RGBA(");
  return {p[0], p[1], p[2], p[3]};
}

std::string HexStr(Color c, bool isA, bool isSharp) {
  Color32 b = ToColor32(c);
  // Room for the longest form: "#", eight digits and the terminator make 10.
  char buf[10];
  int n = std::snprintf(buf, sizeof buf, "%s%02X%02X%02X", isSharp ? "#" : "", b.r, b.g, b.b);
  // Writes from the terminator of the first call onwards; n counts characters without it, so the
  // final string holds only the text.
  if (isA) n += std::snprintf(buf + n, sizeof buf - n, "%02X", b.a);
  return std::string(buf, n);
}

Color HexCol(std::string_view a) {
  std::string upper(a);
  // Only this copy, used for the pattern test, is upper-cased. The cast to unsigned char is needed
  // because toupper is undefined for negative values.
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  if (!Rgx::IsMatch(upper, Rgx::HexColor)) return {0, 0, 0, 0};
  std::string html = a.starts_with('#') ? std::string(a) : "#" + std::string(a);
  Color c{0, 0, 0, 0};
  return engine::ParseHtmlColor(html, c) ? c : Color{0, 0, 0, 0};
}

int I(std::string_view text) { return NumberText::ReadInt(text).value_or(0); }
float F(std::string_view text) { return NumberText::ReadFloat(text).value_or(0.0f); }

::Tf Tf(const Transform& a, Space spc) {
  if (spc == Space::Self) return ::Tf(a.localPosition(), a.localRotation(), a.localScale());
  return ::Tf(a.position(), a.rotation(), a.lossyScale());
}

}  // namespace ExtensionTypeCast
