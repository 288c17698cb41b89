// Singleton<T>: one shared instance of a controller type T, found in the scene or
// created (on a surviving entity named after T) on first use. One lock per type
// guards the lookup; the cache is a Ref, so a reload finds the new scene's instance.
#pragma once
#include <mutex>

#include "engine/scene/World.h"
#include "game/core/MB.h"
#include "game/core/TypeName.h"

template <class T>
class Singleton : public MB {
 public:
  static T& Instance() {
    // Recursive: a T whose creation asks for its own instance must not deadlock.
    std::lock_guard<std::recursive_mutex> guard(Lock());
    if (T* cached = Cache().Get()) return *cached;
    engine::World& world = engine::World::Current();
    T* found = world.FindObjectOfType<T>();
    if (!found) {
      engine::Entity& holder = world.CreateEntity(TypeName<T>());
      world.DontDestroyOnLoad(holder);
      found = &holder.AddComponent<T>();
    }
    Cache() = engine::Ref<T>(found);
    return *found;
  }

 private:
  static std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
  }
  static engine::Ref<T>& Cache() {
    static engine::Ref<T> cache;
    return cache;
  }
};
