// The facade A's nearest-element search and distance sort, with their two tables as
// traits: DisFunc<T> (between two elements) and PosDisFunc<T> (element to a point).
// Kinds: int, float, the vector kinds; and transforms, entities and components
// (by handle or pointer) through their world positions. Absent scene objects count
// as infinitely far. Kinds without an entry give -1, or no list from DisSort.
#pragma once
#include <algorithm>
#include <cmath>
#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Entity.h"

namespace A {

template <class T>
struct DisFunc;  // static float Dis(const T& a, const T& b)
template <class T>
struct PosDisFunc;  // static float Dis(const T& a, engine::Vec3 p)

template <>
struct DisFunc<int> {
  static float Dis(int a, int b) { return static_cast<float>(std::abs(a - b)); }
};
template <>
struct DisFunc<float> {
  static float Dis(float a, float b) { return std::fabs(a - b); }
};
template <>
struct DisFunc<engine::Vec2> {
  static float Dis(engine::Vec2 a, engine::Vec2 b) { return engine::Distance(a, b); }
};
template <>
struct DisFunc<engine::Vec2i> {
  static float Dis(engine::Vec2i a, engine::Vec2i b) { return engine::Distance(engine::Vec2(a), engine::Vec2(b)); }
};
template <>
struct DisFunc<engine::Vec3> {
  static float Dis(engine::Vec3 a, engine::Vec3 b) { return engine::Distance(a, b); }
};
template <>
struct PosDisFunc<engine::Vec3> {
  static float Dis(engine::Vec3 a, engine::Vec3 p) { return engine::Distance(a, p); }
};
template <>
struct DisFunc<engine::Vec3i> {
  static float Dis(engine::Vec3i a, engine::Vec3i b) { return engine::Vec3(a - b).Magnitude(); }
};
template <>
struct DisFunc<engine::Vec4> {
  static float Dis(engine::Vec4 a, engine::Vec4 b) { return (a - b).Magnitude(); }
};

// World positions of scene objects; nothing for an absent one.
inline std::optional<engine::Vec3> WorldPos(const engine::Transform* t) {
  return t ? std::optional(t->position()) : std::nullopt;
}
inline std::optional<engine::Vec3> WorldPos(const engine::Entity* e) {
  return e ? WorldPos(&e->transform()) : std::nullopt;
}
template <std::derived_from<engine::Component> C>
std::optional<engine::Vec3> WorldPos(const C* c) {
  return c ? WorldPos(&c->entity()) : std::nullopt;
}
template <class T>
std::optional<engine::Vec3> WorldPos(const engine::Ref<T>& r) {
  return WorldPos(r.Get());
}

template <class T>
concept Placed = requires(const T& t) {
  WorldPos(t);
};

template <Placed T>
struct DisFunc<T> {
  static float Dis(const T& a, const T& b) {
    auto pa = WorldPos(a), pb = WorldPos(b);
    return pa && pb ? engine::Distance(*pa, *pb) : engine::kInfinity;
  }
};
template <Placed T>
struct PosDisFunc<T> {
  static float Dis(const T& a, engine::Vec3 p) {
    auto pa = WorldPos(a);
    return pa ? engine::Distance(*pa, p) : engine::kInfinity;
  }
};

template <class Table, class T, class Target>
concept HasEntry = requires(const T& a, const Target& t) {
  Table::Dis(a, t);
};

// The first index of the nearest element; a distance that is not below the largest
// float (or not a number) is never chosen. -1 for an empty list.
template <class Table, class T, class Target>
int NearestIdx(const std::vector<T>& lis, const Target& target) {
  float best = 3.4028235e38f;
  int result = -1;
  for (size_t i = 0; i < lis.size(); ++i) {
    float d = Table::Dis(lis[i], target);
    if (d < best) {
      best = d;
      result = static_cast<int>(i);
    }
  }
  return result;
}

template <class T>
int GetNearIdx(const std::vector<T>& lis, const T& t) {
  if constexpr (HasEntry<DisFunc<T>, T, T>)
    return NearestIdx<DisFunc<T>>(lis, t);
  else
    return -1;
}

template <class T>
int GetPosNearIdx(const std::vector<T>& lis, engine::Vec3 pos) {
  if constexpr (HasEntry<PosDisFunc<T>, T, engine::Vec3>)
    return NearestIdx<PosDisFunc<T>>(lis, pos);
  else
    return -1;
}

// lis's elements by ascending distance to t (the order of equal distances is not
// fixed; a distance that is not a number sorts last). Nothing for an empty list or a
// kind without an entry.
template <class T>
std::optional<std::vector<T>> DisSort(const std::vector<T>& lis, const T& t) {
  if constexpr (!HasEntry<DisFunc<T>, T, T>) {
    return std::nullopt;
  } else {
    if (lis.empty()) return std::nullopt;
    std::vector<std::pair<size_t, float>> keyed;
    keyed.reserve(lis.size());
    for (size_t i = 0; i < lis.size(); ++i) {
      float d = DisFunc<T>::Dis(lis[i], t);
      keyed.emplace_back(i, std::isnan(d) ? engine::kInfinity : d);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<T> out;
    out.reserve(lis.size());
    for (const auto& [i, d] : keyed) out.push_back(lis[i]);
    return out;
  }
}

}  // namespace A
