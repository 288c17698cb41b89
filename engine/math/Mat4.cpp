// Matrix construction, products and the general inverse.
#include "engine/math/Mat4.h"

namespace engine {

// Builds transform and projection matrices, applies them to points and directions, and multiplies,
// transposes and inverts them. Storage is m[column][row] while At takes (row, column), so both
// index orders appear here. Vectors are columns on the right: in a * b, b acts first, and a
// translation sits in m[3]. The builders start from the identity that a default Mat4 holds and
// write only the cells they need.
Mat4 Mat4::Translate(Vec3 t) {
  Mat4 r;
  r.m[3][0] = t.x;
  r.m[3][1] = t.y;
  r.m[3][2] = t.z;
  return r;
}

Mat4 Mat4::Scale(Vec3 s) {
  Mat4 r;
  r.m[0][0] = s.x;
  r.m[1][1] = s.y;
  r.m[2][2] = s.z;
  return r;
}

// Needs a unit quaternion, since nothing here divides by its length. A quarter turn about y, (0,
// 0.707, 0, 0.707), gives At(0, 2) = 1, which takes +z to +x.
Mat4 Mat4::Rotate(Quat q) {
  Mat4 r;
  float x = q.x, y = q.y, z = q.z, w = q.w;
  r.At(0, 0) = 1 - 2 * (y * y + z * z);
  r.At(0, 1) = 2 * (x * y - z * w);
  r.At(0, 2) = 2 * (x * z + y * w);
  r.At(1, 0) = 2 * (x * y + z * w);
  r.At(1, 1) = 1 - 2 * (x * x + z * z);
  r.At(1, 2) = 2 * (y * z - x * w);
  r.At(2, 0) = 2 * (x * z - y * w);
  r.At(2, 1) = 2 * (y * z + x * w);
  r.At(2, 2) = 1 - 2 * (x * x + y * y);
  return r;
}

// Equals Translate(t) * Rotate(q) * Scale(s) without the two products: a point is scaled, then
// turned, then moved.
Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
  Mat4 r = Rotate(q);
  for (int row = 0; row < 3; ++row) {
    // Each column is the image of one axis, so scaling whole columns applies s before the
    // rotation; scaling rows would apply it after.
    r.m[0][row] *= s.x;
    r.m[1][row] *= s.y;
    r.m[2][row] *= s.z;
  }
  r.m[3][0] = t.x;
  r.m[3][1] = t.y;
  r.m[3][2] = t.z;
  return r;
}

// The near and far distances must differ, and aspect must not be 0. With n = 1 and f = 3, clip z
// is 2z - 3: z = 1 gives -1 / 1 = -1 and z = 3 gives 3 / 3 = 1.
Mat4 Mat4::Perspective(float fovY, float aspect, float n, float f) {
  Mat4 r;
  float c = 1.0f / std::tan(fovY * kDeg2Rad * 0.5f);
  r.At(0, 0) = c / aspect;
  r.At(1, 1) = c;
  // Left-handed view space (+z forward): clip z = (f+n)/(f-n) z - 2fn/(f-n), w = z.
  r.At(2, 2) = (f + n) / (f - n);
  r.At(2, 3) = -2.0f * f * n / (f - n);
  r.At(3, 2) = 1.0f;
  // Clears the 1 left by the identity; otherwise w would be z + 1.
  r.At(3, 3) = 0.0f;
  return r;
}

// Maps each range onto -1...1 and leaves w at 1, so both bounds of a pair must differ. With l = 0
// and rt = 800, x = 800 gives 2 - 1 = 1.
Mat4 Mat4::Ortho(float l, float rt, float b, float t, float n, float f) {
  Mat4 r;
  r.At(0, 0) = 2.0f / (rt - l);
  r.At(1, 1) = 2.0f / (t - b);
  r.At(2, 2) = 2.0f / (f - n);
  r.At(0, 3) = -(rt + l) / (rt - l);
  r.At(1, 3) = -(t + b) / (t - b);
  r.At(2, 3) = -(f + n) / (f - n);
  return r;
}

Vec4 Mat4::operator*(Vec4 v) const {
  Vec4 o;
  for (int row = 0; row < 4; ++row) o[row] = m[0][row] * v.x + m[1][row] * v.y + m[2][row] * v.z + m[3][row] * v.w;
  return o;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
  Vec4 o = *this * Vec4(p, 1.0f);
  // A point with w = 0 has no finite image; it comes back undivided instead of as infinities.
  float w = o.w != 0 ? o.w : 1.0f;
  return {o.x / w, o.y / w, o.z / w};
}

// Skips the bottom row and the divide, so it agrees with MultiplyPoint only when that row is 0, 0,
// 0, 1, as TRS leaves it.
Vec3 Mat4::MultiplyPoint3x4(Vec3 p) const {
  return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
          m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
          m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row)
      r.m[c][row] =
          a.m[0][row] * b.m[c][0] + a.m[1][row] * b.m[c][1] + a.m[2][row] * b.m[c][2] + a.m[3][row] * b.m[c][3];
  return r;
}

Mat4 Transpose(const Mat4& a) {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) r.m[c][row] = a.m[row][c];
  return r;
}

// Builds the signed 3x3 cofactors, already transposed, then divides them by the determinant. The
// flat indices follow Data(), so s[4] is m[1][0].
Mat4 Inverse(const Mat4& a) {
  const float* s = a.Data();
  float inv[16];
  inv[0] = s[5] * s[10] * s[15] - s[5] * s[11] * s[14] - s[9] * s[6] * s[15] + s[9] * s[7] * s[14] +
           s[13] * s[6] * s[11] - s[13] * s[7] * s[10];
  inv[4] = -s[4] * s[10] * s[15] + s[4] * s[11] * s[14] + s[8] * s[6] * s[15] - s[8] * s[7] * s[14] -
           s[12] * s[6] * s[11] + s[12] * s[7] * s[10];
  inv[8] = s[4] * s[9] * s[15] - s[4] * s[11] * s[13] - s[8] * s[5] * s[15] + s[8] * s[7] * s[13] +
           s[12] * s[5] * s[11] - s[12] * s[7] * s[9];
  inv[12] = -s[4] * s[9] * s[14] + s[4] * s[10] * s[13] + s[8] * s[5] * s[14] - s[8] * s[6] * s[13] -
            s[12] * s[5] * s[10] + s[12] * s[6] * s[9];
  inv[1] = -s[1] * s[10] * s[15] + s[1] * s[11] * s[14] + s[9] * s[2] * s[15] - s[9] * s[3] * s[14] -
           s[13] * s[2] * s[11] + s[13] * s[3] * s[10];
  inv[5] = s[0] * s[10] * s[15] - s[0] * s[11] * s[14] - s[8] * s[2] * s[15] + s[8] * s[3] * s[14] +
           s[12] * s[2] * s[11] - s[12] * s[3] * s[10];
  inv[9] = -s[0] * s[9] * s[15] + s[0] * s[11] * s[13] + s[8] * s[1] * s[15] - s[8] * s[3] * s[13] -
           s[12] * s[1] * s[11] + s[12] * s[3] * s[9];
  inv[13] = s[0] * s[9] * s[14] - s[0] * s[10] * s[13] - s[8] * s[1] * s[14] + s[8] * s[2] * s[13] +
            s[12] * s[1] * s[10] - s[12] * s[2] * s[9];
  inv[2] = s[1] * s[6] * s[15] - s[1] * s[7] * s[14] - s[5] * s[2] * s[15] + s[5] * s[3] * s[14] + s[13] * s[2] * s[7] -
           s[13] * s[3] * s[6];
  inv[6] = -s[0] * s[6] * s[15] + s[0] * s[7] * s[14] + s[4] * s[2] * s[15] - s[4] * s[3] * s[14] -
           s[12] * s[2] * s[7] + s[12] * s[3] * s[6];
  inv[10] = s[0] * s[5] * s[15] - s[0] * s[7] * s[13] - s[4] * s[1] * s[15] + s[4] * s[3] * s[13] +
            s[12] * s[1] * s[7] - s[12] * s[3] * s[5];
  inv[14] = -s[0] * s[5] * s[14] + s[0] * s[6] * s[13] + s[4] * s[1] * s[14] - s[4] * s[2] * s[13] -
            s[12] * s[1] * s[6] + s[12] * s[2] * s[5];
  inv[3] = -s[1] * s[6] * s[11] + s[1] * s[7] * s[10] + s[5] * s[2] * s[11] - s[5] * s[3] * s[10] - s[9] * s[2] * s[7] +
           s[9] * s[3] * s[6];
  inv[7] = s[0] * s[6] * s[11] - s[0] * s[7] * s[10] - s[4] * s[2] * s[11] + s[4] * s[3] * s[10] + s[8] * s[2] * s[7] -
           s[8] * s[3] * s[6];
  inv[11] = -s[0] * s[5] * s[11] + s[0] * s[7] * s[9] + s[4] * s[1] * s[11] - s[4] * s[3] * s[9] - s[8] * s[1] * s[7] +
            s[8] * s[3] * s[5];
  inv[15] = s[0] * s[5] * s[10] - s[0] * s[6] * s[9] - s[4] * s[1] * s[10] + s[4] * s[2] * s[9] + s[8] * s[1] * s[6] -
            s[8] * s[2] * s[5];
  // Expands along the first stored column, reusing the cofactors computed above.
  float det = s[0] * inv[0] + s[1] * inv[4] + s[2] * inv[8] + s[3] * inv[12];
  // The test is for exactly 0, so small scales still invert: a uniform scale of 0.001 has a
  // determinant near 1e-9.
  if (det == 0) return Mat4::Identity();
  Mat4 r;
  float* d = &r.m[0][0];
  for (int i = 0; i < 16; ++i) d[i] = inv[i] / det;
  return r;
}

}  // namespace engine
