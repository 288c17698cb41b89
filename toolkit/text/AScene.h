// The facade A's scene lookups: objects of a kind in the running world, a named
// field of an object (through its field table), and template lookup by path.
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace A {

// Components of kind T on active entities, in hierarchy order.
template <class T>
std::vector<T*> FOsOT() {
  return engine::World::Current().FindObjectsOfType<T>(false);
}

// Components of kind T on all entities, active or not.
template <class T>
std::vector<T*> FOsOTA() {
  return engine::World::Current().FindObjectsOfType<T>(true);
}

// The field called name when a lists it with kind T, else null.
template <class T>
T* Field(engine::HasFields& a, std::string_view name) {
  return a.FindField<T>(name);
}

// The template registered under path, or null (nothing is loaded from files).
inline const engine::Template* LoadAsset(std::string_view path) { return engine::Templates::Find(path); }

}  // namespace A
