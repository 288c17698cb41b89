// Identity of scene objects (entities and components) and Ref<T>, the generational
// weak handle that reads as absent once its target is destroyed. Never keep raw
// pointers to scene objects across frames; keep a Ref.
#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/core/Fields.h"

namespace engine {

class Object : public HasFields {
 public:
  Object();
  ~Object() override;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int GetInstanceID() const { return instanceId_; }
  uint32_t handleSlot() const { return slot_; }
  uint32_t handleGeneration() const { return generation_; }
  // True while the world tears the object down: from the moment a destroy takes effect
  // (at the end of the frame, or when its delay ran out) until it is freed. A requested
  // destroy leaves it false, so the object still answers for the rest of the frame.
  bool IsDestroying() const { return destroying_; }

  // Resolves a handle; null when the slot was freed or reused.
  static Object* Resolve(uint32_t slot, uint32_t generation);
  static int LiveCount();

 private:
  friend class World;
  uint32_t slot_ = 0, generation_ = 0;
  int instanceId_ = 0;
  bool destroying_ = false;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) {
      slot_ = target->handleSlot();
      generation_ = target->handleGeneration();
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(Object::Resolve(slot_, generation_));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { slot_ = generation_ = 0; }

 private:
  uint32_t slot_ = 0, generation_ = 0;
};

}  // namespace engine
