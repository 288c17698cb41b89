// Kept routine frames: a freed frame is handed out again for a frame of its size class,
// every frame has room for the bytes asked (the sanitizer build checks the writes), and
// frames too big to keep still work.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/scene/RoutineFrames.h"

using namespace engine;

TEST(RoutineFrames, FreedFramesComeBackForTheirSizeClass) {
  const size_t sizes[] = {1, 63, 64, 65, 200, 1000, 4096, 5000, 100000};
  for (size_t n : sizes) {
    void* a = AllocateRoutineFrame(n);
    std::memset(a, 0xab, n);
    FreeRoutineFrame(a, n);
    void* b = AllocateRoutineFrame(n);
    std::memset(b, 0xcd, n);
    if (n <= 4096) {
      EXPECT_EQ(a, b) << n << " bytes: a kept frame is used again";
    }
    void* other = AllocateRoutineFrame(n);  // the kept one is taken: a fresh frame
    EXPECT_NE(other, b) << n;
    std::memset(other, 0xef, n);
    FreeRoutineFrame(other, n);
    FreeRoutineFrame(b, n);
  }
}
