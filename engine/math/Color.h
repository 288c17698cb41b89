// RGBA colour with float channels (nominally 0...1) and its 8-bit form. Colours
// compare equal when the squared channel differences sum below 1e-10.
#pragma once
#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // From 8-bit channels, divided by 255.
  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
  float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
  constexpr explicit operator Vec4() const { return {r, g, b, a}; }
  float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};
constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
constexpr Color operator/(Color x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
inline bool operator==(Color x, Color y) {
  Color d = x - y;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}
inline Color Lerp(Color x, Color y, float t) {
  t = Clamp01(t);
  return x + (y - x) * t;
}
inline Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }

// Hue, saturation and value in 0...1. HSVToRGB does not clamp unless `hdr` is false.
void RGBToHSV(Color c, float& h, float& s, float& v);
Color HSVToRGB(float h, float s, float v, bool hdr = true);

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr bool operator==(const Color32&) const = default;
};
Color32 ToColor32(Color c);  // channels clamped, then rounded with halves to even
constexpr Color FromColor32(Color32 c) { return Color::Bytes(c.r, c.g, c.b, c.a); }

}  // namespace engine
