// Rnd: random values drawn from the engine's shared source (engine::Random), so a
// run seeded with --seed repeats. Float ranges include both ends; int ranges
// exclude the upper end unless the name says In.
#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "toolkit/text/EnumTable.h"

namespace Rnd {

engine::Quat Rot();
engine::Quat RotUniform();
engine::Vec3 OnUnitSphere();
engine::Vec3 InUnitSphere();
engine::Vec2 OnUnitCircle();
engine::Vec2 InUnitCircle();
engine::Color Col();   // red, green, blue drawn in turn; alpha 1
engine::Color ColA();  // ColHSV with the default bounds
// Hue, saturation, value and alpha drawn between their bounds in that order; the
// colour is converted from HSV without limiting its channels.
engine::Color ColHSV(float hMin, float hMax, float sMin = 0, float sMax = 1, float vMin = 0, float vMax = 1,
                     float aMin = 1, float aMax = 1);
float Val();   // [0, 1]
float Val1();  // [-1, 1]
int ValI();    // 0 or 1
int Val1I();   // -1, 0 or 1
int Sign();
bool Bool();
float Ang();  // degrees, [0, 360]
float N(float n);
bool P(float p);  // true with probability p
float Rng(float a, float b);
int Rng(int a, int b);    // [a, b)
int RngIn(int a, int b);  // [a, b]
int Idx(int n);           // [0, n)
// 0 when n < 2; else an index in [0, n) other than i (other than n - 1 when i < 0).
int Idx(int n, int i);
engine::Vec3 Pos(engine::Vec3 a, engine::Vec3 b);  // inside the box spanned by a and b

template <class T>
T Select(const T& a, const T& b) {
  return Val() < 0.5f ? a : b;
}
template <class T>
T Select(float p, const T& a, const T& b) {
  return Val() < p ? a : b;
}

// One of the values listed in EnumInfo<E>.
template <class E>
E Enum() {
  static constexpr auto entries = SortedEnumEntries<E>();
  return entries[Idx(static_cast<int>(entries.size()))].first;
}

template <class T>
const T& List(const std::vector<T>& lis) {
  if (lis.empty()) throw engine::ProgrammingError("Rnd::List of an empty list");
  return lis[Idx(static_cast<int>(lis.size()))];
}

// n elements of lis. With at least n elements they are all different values,
// until lis runs out of different values (then fewer come back); with fewer than n
// elements they repeat. Empty for n <= 0 or an empty lis.
template <class T>
std::vector<T> List(const std::vector<T>& lis, int n) {
  std::vector<T> out;
  if (n <= 0 || lis.empty()) return out;
  out.reserve(n);
  if (static_cast<int>(lis.size()) < n) {
    while (static_cast<int>(out.size()) < n) out.push_back(List(lis));
    return out;
  }
  std::vector<T> distinct;
  for (const T& v : lis)
    if (std::find(distinct.begin(), distinct.end(), v) == distinct.end()) distinct.push_back(v);
  size_t want = std::min(distinct.size(), static_cast<size_t>(n));
  while (out.size() < want) {
    const T& pick = List(lis);
    if (std::find(out.begin(), out.end(), pick) == out.end()) out.push_back(pick);
  }
  return out;
}

}  // namespace Rnd
