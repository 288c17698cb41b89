// ComponentCast<T>: dynamic_cast of a component, with the answer remembered by the
// component's exact class. GetComponent runs over many entities every frame, and a
// dynamic_cast that fails walks the whole class tree; the answer depends on the class
// alone. The scene is single-threaded, and so is this cache.
#pragma once
#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace engine {

template <class T>
T* ComponentCast(Component* c) {
  if constexpr (!std::is_base_of_v<Component, T>) {
    return dynamic_cast<T*>(c);  // an interface beside Component: rare, left uncached
  } else {
    if (!c) return nullptr;
    // Direct-mapped by the class's type_info: a clash only costs a fresh dynamic_cast.
    struct Slot {
      const std::type_info* type = nullptr;
      bool matches = false;
    };
    static std::array<Slot, 64> slots;
    const std::type_info* type = &typeid(*c);
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 58];
    if (slot.type != type) slot = {type, dynamic_cast<T*>(c) != nullptr};
    return slot.matches ? static_cast<T*>(c) : nullptr;
  }
}

}  // namespace engine
