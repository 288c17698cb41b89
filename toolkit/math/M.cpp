// M's scalar operations. Boundary rules (wrapping, halves, ties, clamping) follow the
// engine's primitives in engine/math/Scalar.h; the formulas are written out here.
#include "toolkit/math/M.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace engine;

namespace M {

bool IsZero(float f, float d) { return std::fabs(f) <= d; }
bool Apx(float a, float b, float d) { return std::fabs(a - b) <= d; }
bool Apx(float a, float b) { return Approximately(a, b); }
// The bounds may come in either order, and both are included.
bool IsBet(float f, float a, float b) { return std::fmin(a, b) <= f && f <= std::fmax(a, b); }
float Abs(float f) { return std::fabs(f); }
float Dis(float a, float b) { return std::fabs(a - b); }
// A tie goes to b: Near(5, 0, 10) is 10.
float Near(float f, float a, float b) { return std::fabs(f - a) < std::fabs(f - b) ? a : b; }
// Does not clamp, so f outside a ... b lands outside a2 ... b2. a and b must differ.
float Remap(float f, float a, float b, float a2, float b2) { return a2 + (f - a) / (b - a) * (b2 - a2); }
float Move(float a, float b, float d) { return MoveTowards(a, b, d); }
float PerlinNoise(float x, float y) { return engine::PerlinNoise(x, y); }

int Fibonacci(int n) {
  // Also returns negative n unchanged.
  if (n < 2) return n;
  // Unsigned sums wrap with defined behaviour where int would overflow. The result is exact up to
  // n = 46; the 47th number no longer fits an int.
  uint32_t prev = 0, cur = 1;
  for (int i = 2; i <= n; ++i) {
    uint32_t next = prev + cur;
    prev = cur;
    cur = next;
  }
  return static_cast<int>(cur);
}

// Negative arguments use their magnitudes, so the divisor is never negative.
int GCD(int a, int b) {
  int64_t x = std::llabs(a), y = std::llabs(b);
  // Euclid's algorithm: 12 and 18 go through (18, 12), (12, 6) and (6, 0) to give 6. If one
  // argument is 0 the other's magnitude remains, and two zeros give 0.
  while (y != 0) {
    int64_t r = x % y;
    x = y;
    y = r;
  }
  return static_cast<int>(x);
}

int LCM(int a, int b) {
  int g = GCD(a, b);
  // g is 0 only when both arguments are 0; returning here avoids dividing by it.
  if (g == 0) return 0;
  // The product is cut to its low 32 bits before the division, so a * b itself must fit an int for
  // a true result, not just the multiple. The sign follows the product: -4 and 6 give -12.
  return static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(a) * b)) / g);
}

int Factorial(int n) {
  // Stays 1 for n below 2, negatives included. 12! is the last factorial that fits an int; beyond
  // it the product wraps.
  uint32_t f = 1;
  for (int i = 2; i <= n; ++i) f *= static_cast<uint32_t>(i);
  return static_cast<int>(f);
}

// Both factorials must fit an int, so n can be at most 12 for a true count. Permutation(5, 2) is
// 120 / 6 = 20.
float Permutation(int n, int k) { return static_cast<float>(Factorial(n)) / static_cast<float>(Factorial(n - k)); }

float Combination(int n, int k) {
  // Multiplied unsigned so that an oversized product wraps instead of overflowing a signed int.
  // Combination(5, 2) divides 120 by 2 * 6 and gives 10.
  uint32_t den = static_cast<uint32_t>(Factorial(k)) * static_cast<uint32_t>(Factorial(n - k));
  return static_cast<float>(Factorial(n)) / static_cast<float>(static_cast<int>(den));
}

bool IsPrime(int n) {
  if (n <= 1) return false;
  // No proper divisor exceeds n / 2. For 2 and 3 the loop body never runs, so they count as prime.
  for (int i = 2; i <= n / 2; ++i)
    if (n % i == 0) return false;
  return true;
}

int Prime(int n) {
  // Starting at -1 makes n count from zero: Prime(0) is 2 and Prime(3) is 7. A negative n also
  // gives 2.
  int found = -1;
  for (int candidate = 2;; ++candidate) {
    if (IsPrime(candidate) && ++found >= n) return candidate;
  }
}

Vec2 QuadraticEquation(float a, float b, float c) {
  // A tiny a is treated as linear, which avoids dividing by nearly zero. The single root goes in x
  // and y is NaN: 0, 2, -6 gives (3, NaN). Callers must test for NaN before using either root.
  if (std::fabs(a) <= 0.001f) {
    if (std::fabs(b) <= 0.001f) return {NaN, NaN};
    return {-c / b, NaN};
  }
  float d = b * b - 4 * a * c;
  if (d < 0) return {NaN, NaN};
  float root = std::sqrt(d);
  // The root with the plus sign comes first, so it is the larger one only when a is positive: 1,
  // -5, 6 gives (3, 2). A double root appears twice.
  return {(-b + root) / (2 * a), (-b - root) / (2 * a)};
}

float Pow(float b, float n) { return std::pow(b, n); }
float Pow10(float n) { return std::pow(10.0f, n); }
float Pow2(float n) { return std::pow(2.0f, n); }
float PowNeg1(float n) { return std::pow(-1.0f, n); }
float Exp(float n) { return std::exp(n); }
float Sqrt(float x) { return std::sqrt(x); }
// std::pow gives NaN for a negative base with a fractional exponent, so the root is taken of the
// magnitude and the sign put back.
float Cbrt(float x) { return x >= 0 ? std::pow(x, 0.33333334f) : -std::pow(-x, 0.33333334f); }
float NthRoot(float x, float n) {
  // Only a positive odd whole n has its negative x handled through the magnitude: NthRoot(-32, 5)
  // is about -2.
  if (x < 0 && std::fmod(n, 2.0f) == 1.0f) return -std::pow(-x, 1 / n);
  return std::pow(x, 1 / n);
}
// The cast drops the fraction before the test, so 4.7 is judged as 4.
bool IsPow2(float v) { return IsPowerOfTwo(static_cast<int>(v)); }
int CloPow2(float v) { return ClosestPowerOfTwo(static_cast<int>(v)); }
int NxtPow2(float v) { return NextPowerOfTwo(static_cast<int>(v)); }
float Log(float x, float b) { return std::log(x) / std::log(b); }
float Lb(float x) { return std::log2(x); }
float Ln(float x) { return std::log(x); }
float Lg(float x) { return std::log10(x); }

// A negative n mirrors the wrap below zero: Rep(350, -360) becomes -Repeat(-350, 360), which is
// -10. Ang::Rep relies on this for counter-clockwise ranges.
float Rep(float f, float n) { return n >= 0 ? Repeat(f, n) : -Repeat(-f, -n); }
// Shifts the range to start at zero, wraps, then shifts back: Rep(5, 10, 20) is 15.
float Rep(float f, float a, float b) { return Rep(f - a, b - a) + a; }
// Goes through float, which holds whole numbers exactly only up to 16777216.
int RepIdx(int idx, int n) { return static_cast<int>(Rep(static_cast<float>(idx), static_cast<float>(n))); }
float PingPong(float f, float n) { return n >= 0 ? engine::PingPong(f, n) : -engine::PingPong(-f, -n); }
float PingPong(float f, float a, float b) { return PingPong(f - a, b - a) + a; }
float Round(float x) { return engine::Round(x); }
float Floor(float x) { return std::floor(x); }
float Ceil(float x) { return std::ceil(x); }
float Truncate(float x) { return x >= 0 ? std::floor(x) : std::ceil(x); }
// Rounds away from zero, the opposite of Truncate: 2.1 gives 3 and -2.1 gives -3.
float Sgn(float x) { return x >= 0 ? std::ceil(x) : std::floor(x); }
int RoundInt(float x) { return RoundToInt(x); }
int FloorInt(float x) { return FloorToInt(x); }
int CeilInt(float x) { return CeilToInt(x); }
int TruncateInt(float x) { return x >= 0 ? FloorToInt(x) : CeilToInt(x); }
int SgnInt(float x) { return x >= 0 ? CeilToInt(x) : FloorToInt(x); }
// Snaps to the grid c + k * b, where b must not be 0. With b = 5 and c = 2, 16 rounds to 17, while
// BaseFloor gives 12.
float BaseRound(float x, float b, float c) { return c + Round((x - c) / b) * b; }
float BaseFloor(float x, float b, float c) { return c + std::floor((x - c) / b) * b; }
float BaseCeil(float x, float b, float c) { return c + std::ceil((x - c) / b) * b; }

int Min(int a, int b) { return a < b ? a : b; }
float Min(float a, float b) { return a < b ? a : b; }
int Min(std::span<const int> arr) { return arr.empty() ? 0 : *std::min_element(arr.begin(), arr.end()); }
float Min(std::span<const float> arr) { return arr.empty() ? 0 : *std::min_element(arr.begin(), arr.end()); }
int Max(int a, int b) { return a > b ? a : b; }
float Max(float a, float b) { return a > b ? a : b; }
int Max(std::span<const int> arr) { return arr.empty() ? 0 : *std::max_element(arr.begin(), arr.end()); }
float Max(std::span<const float> arr) { return arr.empty() ? 0 : *std::max_element(arr.begin(), arr.end()); }
int Clamp(int f, int a, int b) { return f < a ? a : (f > b ? b : f); }
float Clamp(float f, float a, float b) { return f < a ? a : (f > b ? b : f); }
float Clamp(float f) { return Clamp(f, -1.0f, 1.0f); }
float ClampN(float f, float n) { return Clamp(f, 0.0f, n); }
float Clamp01(float f) { return Clamp(f, 0.0f, 1.0f); }
// Needs n of at least 1, since the upper bound is n - 1.
int ClampIdx(int idx, int n) { return Clamp(idx, 0, n - 1); }

// Returning a or b directly outside 0 ... 1 gives the exact end value, free of rounding.
float Lerp(float a, float b, float t) { return t < 0 ? a : (t > 1 ? b : a + (b - a) * t); }
float UncLerp(float a, float b, float t) { return a + (b - a) * t; }
// Compared before dividing, so a point outside the range never divides.
float InvLerp(float a, float b, float t) {
  // The two branches let the range run downward too: InvLerp(10, 0, 4) is -6 / -10 = 0.6, and t =
  // 12 gives 0.
  if (a < b) {
    if (t < a) return 0;
    if (t > b) return 1;
  } else {
    if (t < b) return 1;
    if (t > a) return 0;
  }
  return (t - a) / (b - a);
}
float InvUncLerp(float a, float b, float t) { return (t - a) / (b - a); }
float SmoothStep(float a, float b, float t) { return t < 0 ? a : (t > 1 ? b : UncSmoothStep(a, b, t)); }
float UncSmoothStep(float a, float b, float t) { return a + (b - a) * t * t * (3 - 2 * t); }
float SuperLerp(float a, float b, float a2, float b2, float t) {
  // Ordering the bounds first keeps the clamp valid when a2 is above b2. SuperLerp(0, 100, 10, 20,
  // 25) clamps t to 20 and returns 100.
  float clamped = Clamp(t, std::fmin(a2, b2), std::fmax(a2, b2));
  return UncSuperLerp(a, b, a2, b2, clamped);
}
float UncSuperLerp(float a, float b, float a2, float b2, float t) { return a + (b - a) * (t - a2) / (b2 - a2); }

float DegLerp(float t, std::span<const float> arr) {
  if (arr.empty()) return 0;
  std::vector<float> level(arr.begin(), arr.end());
  // De Casteljau's scheme for a Bezier curve: each pass blends neighbours until one value is left,
  // so 0, 10, 0 at t = 0.5 becomes 5, 5 and then 5. Overwriting in place works because level[i] is
  // not read again in that pass.
  for (size_t n = level.size(); n > 1; --n)
    for (size_t i = 0; i + 1 < n; ++i) level[i] = Lerp(level[i], level[i + 1], t);
  return level[0];
}

float Sinerp(float a, float b, float t) { return a + (b - a) * std::sin(t * PI / 2); }
// Returns to a at t = 1, having reached b at t = 0.5.
float SinLerp(float a, float b, float t) { return a + (b - a) * std::sin(t * PI); }
float Coserp(float a, float b, float t) { return a + (b - a) * (1 - std::cos(t * PI / 2)); }
// Overshoots b, then settles on it.
float Berp(float a, float b, float t) {
  // Beyond 1, std::pow below would get a negative base and return NaN.
  t = Clamp01(t);
  float u = (t + std::sin(t * PI * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f)) * (1 + 1.2f * (1 - t));
  return a + (b - a) * u;
}
// The factor 1 - t shrinks the swings, and the curve both starts and ends at a.
float Bounce(float a, float b, float t) {
  return a + (b - a) * std::fabs((1 - t) * std::sin(6.2831855f * (t + 1) * (t + 1)));
}

float Sin(float f) { return std::sin(f * DegRad); }
float Cos(float f) { return std::cos(f * DegRad); }
float Tan(float f) { return std::tan(f * DegRad); }
float Csc(float f) { return 1 / Sin(f); }
float Sec(float f) { return 1 / Cos(f); }
float Cot(float f) { return 1 / Tan(f); }
float Asin(float f) { return std::asin(f) * RadDeg; }
float Acos(float f) { return std::acos(f) * RadDeg; }
float Atan(float f) { return std::atan(f) * RadDeg; }
// The reciprocal needs a magnitude of at least 1; anything smaller falls outside asin's domain and
// gives NaN.
float Acsc(float f) { return std::asin(1 / f) * RadDeg; }
float Asec(float f) { return std::acos(1 / f) * RadDeg; }
// Negative input gives a negative angle: Acot(-1) is -45.
float Acot(float f) { return std::atan(1 / f) * RadDeg; }
// Takes y before x and uses both signs to find the quadrant, giving -180 ... 180.
float Atan2(float y, float x) { return std::atan2(y, x) * RadDeg; }
float RadSin(float f) { return std::sin(f); }
float RadCos(float f) { return std::cos(f); }
float RadTan(float f) { return std::tan(f); }
float RadCsc(float f) { return 1 / std::sin(f); }
float RadSec(float f) { return 1 / std::cos(f); }
float RadCot(float f) { return 1 / std::tan(f); }
float RadAsin(float f) { return std::asin(f); }
float RadAcos(float f) { return std::acos(f); }
float RadAtan(float f) { return std::atan(f); }
float RadAcsc(float f) { return std::asin(1 / f); }
float RadAsec(float f) { return std::acos(1 / f); }
float RadAcot(float f) { return std::atan(1 / f); }
float RadAtan2(float y, float x) { return std::atan2(y, x); }

}  // namespace M
