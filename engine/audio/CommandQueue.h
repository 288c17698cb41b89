// A fixed-size single-producer single-consumer ring: the frame loop pushes, the audio
// callback pops. Lock-free and allocation-free after construction; a full ring drops
// the push (the caller learns it from the result).
#pragma once
#include <array>
#include <atomic>
#include <cstddef>

namespace engine {

template <class T, size_t N>
class CommandQueue {
  static_assert((N & (N - 1)) == 0, "the ring's size is a power of two");

 public:
  // Producer thread only.
  bool Push(const T& item) {
    const size_t head = head_.load(std::memory_order_relaxed);
    if (head - tail_.load(std::memory_order_acquire) == N) return false;
    slots_[head & (N - 1)] = item;
    head_.store(head + 1, std::memory_order_release);
    return true;
  }
  // Consumer thread only.
  bool Pop(T& out) {
    const size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail == head_.load(std::memory_order_acquire)) return false;
    out = slots_[tail & (N - 1)];
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }

 private:
  std::array<T, N> slots_{};
  alignas(64) std::atomic<size_t> head_{0};
  alignas(64) std::atomic<size_t> tail_{0};
};

}  // namespace engine
