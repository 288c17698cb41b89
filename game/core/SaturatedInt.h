// Sums of stored ints (a level number + 1, a balance + a level's profit) that stop at
// the int limits instead of wrapping: a saved value near the limit must not turn over.
#pragma once
#include <limits>

constexpr int ClampToInt(long long value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

constexpr int AddSaturated(int a, int b) { return ClampToInt(static_cast<long long>(a) + b); }

static_assert(AddSaturated(2147483647, 1) == 2147483647);
static_assert(AddSaturated(-2147483647 - 1, -1) == -2147483647 - 1);
static_assert(AddSaturated(2, 3) == 5);
