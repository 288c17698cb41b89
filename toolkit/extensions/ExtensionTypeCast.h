// ExtensionTypeCast: conversions between numbers, truth values, vectors, colours,
// texts and placements, and the stored text forms of vectors ("(1.5, -2)") and
// colours ("RGBA(1.000, 0.500, 0.000, 1.000)"). Float to int truncates toward zero.
// Vector and colour parsers throw FormatError; I and F of a text never fail.
#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"
#include "toolkit/extensions/FormatError.h"
#include "toolkit/vector_color_quaternion/Tf.h"

namespace ExtensionTypeCast {

// Truth-value overloads take exactly a bool, so texts and pointers never decay to one.
template <class B>
concept Bool = std::same_as<B, bool>;

// Text forms; numbers follow the NumberText rule.
std::string Str(engine::Vec2 v);
std::string Str(engine::Vec2i v);
std::string Str(engine::Vec3 v);
std::string Str(engine::Vec3i v);
std::string Str(engine::Vec4 v);
std::string Str(engine::Color c);
std::string Str(int i);
std::string Str(float f);
std::string Str(Bool auto b) { return b ? "True" : "False"; }
inline std::string Str(std::string_view s) { return std::string(s); }
inline std::string Str(const char* s) { return s ? std::string(s) : std::string(); }

// The elements' texts joined with separator.
template <class T>
std::string Str(const std::vector<T>& items, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += separator;
    out += Str(items[i]);
  }
  return out;
}

// Parsers of the stored forms: optional "(" ... ")" (colours: "RGBA(" ... ")"), parts
// split at ",", blanks around numbers allowed, missing components 0, extra parts ignored.
engine::Vec2 V2(std::string_view text);
engine::Vec2i V2I(std::string_view text);
engine::Vec3 V3(std::string_view text);
engine::Vec3i V3I(std::string_view text);
engine::Vec4 V4(std::string_view text);
engine::Color Col(std::string_view text);

// Upper-case hex, two digits a channel (alpha only with isA), "#" first with isSharp.
std::string HexStr(engine::Color c, bool isA, bool isSharp);
// The colour of a text holding six or eight hex digits; (0, 0, 0, 0) otherwise.
engine::Color HexCol(std::string_view a);

int I(std::string_view text);    // 0 unless the text is an integer
float F(std::string_view text);  // 0 unless the text is a number
inline int I(const char* text) { return text ? I(std::string_view(text)) : 0; }
inline float F(const char* text) { return text ? F(std::string_view(text)) : 0; }
int I(Bool auto b) { return b ? 1 : 0; }
float F(Bool auto b) { return b ? 1.0f : 0.0f; }
inline float F(int i) { return static_cast<float>(i); }
inline int I(float f) { return static_cast<int>(f); }
int Sign(Bool auto b) { return b ? 1 : -1; }
inline int Sign(int i) { return i < 0 ? -1 : 1; }
inline int Sign(float f) { return f >= 0 ? 1 : -1; }

template <class T>
std::vector<T> Lis(const std::vector<T>& arr) {
  return arr;
}
template <class T>
std::vector<T> Arr(const std::vector<T>& lis) {
  return lis;
}

// Between vector kinds: missing components are 0, extra ones dropped. V2I of a float
// 2-vector keeps the float kind and only truncates its components.
inline engine::Vec2 V2I(engine::Vec2 v) {
  return {static_cast<float>(static_cast<int>(v.x)), static_cast<float>(static_cast<int>(v.y))};
}
inline engine::Vec3 V3(engine::Vec2 v) { return {v.x, v.y, 0}; }
inline engine::Vec3i V3I(engine::Vec2 v) { return {static_cast<int>(v.x), static_cast<int>(v.y), 0}; }
inline engine::Vec4 V4(engine::Vec2 v) { return {v.x, v.y, 0, 0}; }

inline engine::Vec2 V2(engine::Vec2i v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
inline engine::Vec3 V3(engine::Vec2i v) { return {static_cast<float>(v.x), static_cast<float>(v.y), 0}; }
inline engine::Vec3i V3I(engine::Vec2i v) { return {v.x, v.y, 0}; }
inline engine::Vec4 V4(engine::Vec2i v) { return {static_cast<float>(v.x), static_cast<float>(v.y), 0, 0}; }

inline engine::Vec2 V2(engine::Vec3 v) { return {v.x, v.y}; }
inline engine::Vec2i V2I(engine::Vec3 v) { return {static_cast<int>(v.x), static_cast<int>(v.y)}; }
inline engine::Vec3i V3I(engine::Vec3 v) {
  return {static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.z)};
}
inline engine::Vec4 V4(engine::Vec3 v) { return {v.x, v.y, v.z, 0}; }

inline engine::Vec2 V2(engine::Vec3i v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
inline engine::Vec2i V2I(engine::Vec3i v) { return {v.x, v.y}; }
inline engine::Vec3 V3(engine::Vec3i v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}
inline engine::Vec4 V4(engine::Vec3i v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z), 0};
}

inline engine::Vec2 V2(engine::Vec4 v) { return {v.x, v.y}; }
inline engine::Vec2i V2I(engine::Vec4 v) { return {static_cast<int>(v.x), static_cast<int>(v.y)}; }
inline engine::Vec3 V3(engine::Vec4 v) { return {v.x, v.y, v.z}; }
inline engine::Vec3i V3I(engine::Vec4 v) {
  return {static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.z)};
}
inline engine::Color Col(engine::Vec4 v) { return {v.x, v.y, v.z, v.w}; }

inline engine::Vec4 V4(engine::Color c) { return {c.r, c.g, c.b, c.a}; }

// The placement of a transform: local values for Self; world position, rotation and
// lossy scale for World.
::Tf Tf(const engine::Transform& a, engine::Space spc);

}  // namespace ExtensionTypeCast
