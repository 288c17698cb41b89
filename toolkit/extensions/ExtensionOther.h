// ExtensionOther: absence and default-value tests on any value. Pointers, handles
// and optionals are absent when empty; values are default when they equal T{}
// exactly (vectors and colours compared component by component, not approximately).
#pragma once
#include <optional>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Object.h"

namespace ExtensionOther {

template <class T>
bool Null(const T* a) {
  return a == nullptr;
}
template <class T>
bool Null(const engine::Ref<T>& a) {
  return !a;
}
template <class T>
bool Null(const std::optional<T>& a) {
  return !a.has_value();
}
template <class T>
bool NotNull(const T& a) {
  return !Null(a);
}

inline bool IsDefault(engine::Vec2 v) { return v.x == 0 && v.y == 0; }
inline bool IsDefault(engine::Vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }
inline bool IsDefault(engine::Vec4 v) { return v.x == 0 && v.y == 0 && v.z == 0 && v.w == 0; }
inline bool IsDefault(engine::Vec2i v) { return v.x == 0 && v.y == 0; }
inline bool IsDefault(engine::Vec3i v) { return v.x == 0 && v.y == 0 && v.z == 0; }
inline bool IsDefault(engine::Color c) { return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0; }
// A reference is default only when absent.
template <class T>
bool IsDefault(const T* a) {
  return a == nullptr;
}
template <class T>
bool IsDefault(const engine::Ref<T>& a) {
  return !a;
}
template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T>
bool IsDefault(T a) { return a == T{}; }

}  // namespace ExtensionOther
