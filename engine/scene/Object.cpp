// The slot table behind Ref<T>: each live object owns a slot; a slot's generation
// grows when it is freed, so old handles stop resolving.
#include "engine/scene/Object.h"

#include <vector>

namespace engine {
namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
std::vector<Slot>& Slots() {
  static std::vector<Slot> slots(1);  // slot 0 is never used
  return slots;
}
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> free;
  return free;
}
int nextInstanceId = 1;
int liveCount = 0;
}  // namespace

Object::Object() : instanceId_(nextInstanceId++) {
  auto& slots = Slots();
  auto& free = FreeSlots();
  if (free.empty()) {
    slot_ = static_cast<uint32_t>(slots.size());
    slots.push_back({});
  } else {
    slot_ = free.back();
    free.pop_back();
  }
  slots[slot_].object = this;
  generation_ = slots[slot_].generation;
  ++liveCount;
}

Object::~Object() {
  auto& s = Slots()[slot_];
  s.object = nullptr;
  ++s.generation;
  if (s.generation == 0) s.generation = 1;  // generation 0 means "no target"
  FreeSlots().push_back(slot_);
  --liveCount;
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
  auto& slots = Slots();
  if (slot >= slots.size()) return nullptr;
  const Slot& s = slots[slot];
  return s.generation == generation ? s.object : nullptr;
}

int Object::LiveCount() { return liveCount; }

}  // namespace engine
