// Free lists of routine frames by 64-byte size class; frames above the largest class go
// straight to the heap. Kept blocks live until the program ends.
#include "engine/scene/RoutineFrames.h"

#include <array>
#include <new>

namespace engine {
namespace {

constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are kept

struct FreeFrame {
  FreeFrame* next;
};

std::array<FreeFrame*, kClasses>& FreeLists() {
  static std::array<FreeFrame*, kClasses> lists{};
  return lists;
}

std::size_t ClassOf(std::size_t bytes) { return (bytes + kClassBytes - 1) / kClassBytes - 1; }

}  // namespace

void* AllocateRoutineFrame(std::size_t bytes) {
  std::size_t c = ClassOf(bytes);
  if (c >= kClasses) return ::operator new(bytes);
  FreeFrame*& head = FreeLists()[c];
  if (!head) return ::operator new((c + 1) * kClassBytes);
  FreeFrame* frame = head;
  head = frame->next;
  return frame;
}

void FreeRoutineFrame(void* frame, std::size_t bytes) {
  std::size_t c = ClassOf(bytes);
  if (c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  FreeFrame*& head = FreeLists()[c];
  head = new (frame) FreeFrame{head};
}

}  // namespace engine
