// Scalar math of the engine: constants and the boundary rules (wrapping, rounding,
// angle deltas) that the game depends on.
// Conventions for all of engine/math: 32-bit floats; angles in degrees unless a name
// says Rad; left-handed frame, y up, z forward; Euler angles apply z, then x, then y;
// screen and viewport origin at the bottom left.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();  // 1.401298e-45
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
inline float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }  // 0 counts as positive

// Repeat(t, L) = clamp(t - floor(t / L) * L, 0, L)
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length) { return length - std::fabs(Repeat(t, length * 2.0f) - length); }
inline float MoveTowards(float a, float b, float maxDelta) {
  if (std::fabs(b - a) <= maxDelta) return b;
  return a + maxDelta * (b - a >= 0.0f ? 1.0f : -1.0f);
}
// The signed shortest turn from a to b, in (-180, 180].
inline float DeltaAngle(float a, float b) {
  float d = Repeat(b - a, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float MoveTowardsAngle(float a, float b, float maxDelta) {
  float delta = DeltaAngle(a, b);
  if (-maxDelta < delta && delta < maxDelta) return b;
  return MoveTowards(a, a + delta, maxDelta);
}
inline bool Approximately(float a, float b) {
  float scale = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::fmax(0.000001f * scale, kEpsilon * 8.0f);
}
inline float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}
// Halves go to the even neighbour (banker's rounding), as the platform does.
inline float Round(float f) { return std::nearbyint(f); }
inline int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
inline int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
inline int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

inline bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
// A power of two maps to itself, 0 to 0.
inline int NextPowerOfTwo(int v) {
  if (v <= 0) return 0;
  unsigned u = static_cast<unsigned>(v) - 1;
  u |= u >> 1;
  u |= u >> 2;
  u |= u >> 4;
  u |= u >> 8;
  u |= u >> 16;
  return static_cast<int>(u + 1);
}
// Ties break upward. Above 2^30 the answer is 2^30, the largest power an int holds.
inline int ClosestPowerOfTwo(int v) {
  if (v <= 1) return v <= 0 ? 0 : 1;
  if (v >= (1 << 30)) return 1 << 30;
  int next = NextPowerOfTwo(v);
  int prev = next >> 1;
  return (v - prev) < (next - v) ? prev : next;
}

// Classic 2D Perlin noise in about [0, 1], as the platform's PerlinNoise gives.
float PerlinNoise(float x, float y);

}  // namespace engine
