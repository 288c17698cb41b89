// M: the toolkit's scalar math: constants, unit conversions, integer math, wrapping,
// rounding, clamping, interpolation and trigonometry in degrees (Rad forms in radians).
#pragma once
#include <limits>
#include <span>

#include "engine/math/Vector.h"

namespace M {

inline constexpr float PI = 3.1415927f;
inline constexpr float e = 2.7182817f;
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();  // 1.401298e-45
inline constexpr float MaxVal = std::numeric_limits<float>::max();
inline constexpr float MinVal = -std::numeric_limits<float>::max();
inline constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float NegInf = -std::numeric_limits<float>::infinity();
inline constexpr float PosInf = std::numeric_limits<float>::infinity();
inline constexpr float GoldenRatio = 1.618034f;
inline constexpr float Sqrt2 = 1.4142135f;
inline constexpr float Sqrt3 = 1.7320508f;
inline constexpr float Sqrt5 = 2.236068f;
inline constexpr float Sqrt6 = 2.4494898f;
inline constexpr float Sqrt7 = 2.6457512f;
inline constexpr float Sqrt8 = 2.828427f;
inline constexpr float DegRad = 0.017453292f;
inline constexpr float RadDeg = 57.29578f;
inline constexpr float KmMi = 0.6213712f;
inline constexpr float MiKm = 1.609344f;
inline constexpr float MFt = 3.28084f;
inline constexpr float FtM = 0.3048f;
inline constexpr float CmIn = 0.39370078f;
inline constexpr float InCm = 2.54f;
inline constexpr float KgLbs = 2.2046225f;
inline constexpr float LbsKg = 0.45359236f;
inline constexpr float LOz = 33.814022f;  // fluid ounces per litre
inline constexpr float OzL = 0.02957353f;

// Unit conversions (temperatures: Celsius, Kelvin, Fahrenheit) and tests.
inline float Ck(float f) { return f + 273.15f; }
inline float Kc(float f) { return f - 273.15f; }
inline float Cf(float f) { return f * 9 / 5 + 32; }
inline float Fc(float f) { return (f - 32) * 5 / 9; }
inline float Kf(float f) { return (f - 273.15f) * 9 / 5 + 32; }
inline float Fk(float f) { return (f - 32) * 5 / 9 + 273.15f; }
bool IsZero(float f, float d);
bool Apx(float a, float b, float d);
bool Apx(float a, float b);
bool IsBet(float f, float a, float b);  // either order, both ends included
float Abs(float f);
float Dis(float a, float b);
float Near(float f, float a, float b);  // a tie gives b
float Remap(float f, float a, float b, float a2, float b2);
float Move(float a, float b, float d);
float PerlinNoise(float x, float y);

// Integer math. Products wrap at 32 bits rather than overflowing.
int Fibonacci(int n);
int GCD(int a, int b);
int LCM(int a, int b);  // 0 when either is 0
int Factorial(int n);
float Permutation(int n, int k);
float Combination(int n, int k);
bool IsPrime(int n);
int Prime(int n);  // the (n+1)-th prime: 0 -> 2
engine::Vec2 QuadraticEquation(float a, float b, float c);

// Powers, roots, logarithms.
float Pow(float b, float n);
float Pow10(float n);
float Pow2(float n);
float PowNeg1(float n);  // NaN for a non-integer n
float Exp(float n);
float Sqrt(float x);
float Cbrt(float x);
float NthRoot(float x, float n);
bool IsPow2(float v);  // v truncated to an int first, as for the two below
int CloPow2(float v);
int NxtPow2(float v);
float Log(float x, float b);
float Lb(float x);
float Ln(float x);
float Lg(float x);

// Wrapping and rounding. Rep results lie between 0 and n, whichever the sign of n.
float Rep(float f, float n);
float Rep(float f, float a, float b);
int RepIdx(int idx, int n);
float PingPong(float f, float n);
float PingPong(float f, float a, float b);
float Round(float x);  // halves to the even neighbour
float Floor(float x);
float Ceil(float x);
float Truncate(float x);
float Sgn(float x);  // rounds away from zero; not the sign
int RoundInt(float x);
int FloorInt(float x);
int CeilInt(float x);
int TruncateInt(float x);
int SgnInt(float x);
float BaseRound(float x, float b, float c);  // to the grid of step b through c
float BaseFloor(float x, float b, float c);
float BaseCeil(float x, float b, float c);

// Minimum, maximum, clamping. An empty array gives 0.
int Min(int a, int b);
float Min(float a, float b);
int Min(std::span<const int> arr);
float Min(std::span<const float> arr);
int Max(int a, int b);
float Max(float a, float b);
int Max(std::span<const int> arr);
float Max(std::span<const float> arr);
int Clamp(int f, int a, int b);
float Clamp(float f, float a, float b);
float Clamp(float f);  // -1 ... 1
float ClampN(float f, float n);
float Clamp01(float f);
int ClampIdx(int idx, int n);

// Interpolation and easing; the Unc forms do not clamp.
float Lerp(float a, float b, float t);
float UncLerp(float a, float b, float t);
float InvLerp(float a, float b, float t);
float InvUncLerp(float a, float b, float t);
float SmoothStep(float a, float b, float t);
float UncSmoothStep(float a, float b, float t);
float SuperLerp(float a, float b, float a2, float b2, float t);
float UncSuperLerp(float a, float b, float a2, float b2, float t);
float DegLerp(float t, std::span<const float> arr);  // de Casteljau; empty gives 0
float Sinerp(float a, float b, float t);
float SinLerp(float a, float b, float t);
float Coserp(float a, float b, float t);
float Berp(float a, float b, float t);
float Bounce(float a, float b, float t);

// Trigonometry: angles in degrees.
float Sin(float f);
float Cos(float f);
float Tan(float f);
float Csc(float f);
float Sec(float f);
float Cot(float f);
float Asin(float f);
float Acos(float f);
float Atan(float f);
float Acsc(float f);
float Asec(float f);
float Acot(float f);
float Atan2(float y, float x);
// The same in radians.
float RadSin(float f);
float RadCos(float f);
float RadTan(float f);
float RadCsc(float f);
float RadSec(float f);
float RadCot(float f);
float RadAsin(float f);
float RadAcos(float f);
float RadAtan(float f);
float RadAcsc(float f);
float RadAsec(float f);
float RadAcot(float f);
float RadAtan2(float y, float x);

}  // namespace M
