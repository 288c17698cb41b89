// 4x4 float matrix, column-major (m[column][row]) as OpenGL expects, and rectangles.
#pragma once
#include "engine/math/Quat.h"

namespace engine {

struct Mat4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  static Mat4 Identity() { return {}; }
  static Mat4 Translate(Vec3 t);
  static Mat4 Scale(Vec3 s);
  static Mat4 Rotate(Quat q);
  static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
  // OpenGL clip space (z in -1...1), camera looking along +z of its own left-handed frame.
  static Mat4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
  static Mat4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  float& At(int row, int col) { return m[col][row]; }
  float At(int row, int col) const { return m[col][row]; }
  Vec3 MultiplyPoint(Vec3 p) const;     // with the perspective divide
  Vec3 MultiplyPoint3x4(Vec3 p) const;  // affine part only
  Vec3 MultiplyVector(Vec3 v) const;    // no translation
  Vec4 operator*(Vec4 v) const;
  Vec3 GetPosition() const { return {m[3][0], m[3][1], m[3][2]}; }
  const float* Data() const { return &m[0][0]; }
};
Mat4 operator*(const Mat4& a, const Mat4& b);
Mat4 Inverse(const Mat4& a);  // general inverse; identity for a singular matrix
Mat4 Transpose(const Mat4& a);

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vec2 Size() const { return {width, height}; }
  // Min edges included, max edges excluded.
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
