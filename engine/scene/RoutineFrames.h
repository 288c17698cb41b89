// Memory for routine frames: a freed frame is kept by its size class and handed out
// again, so starting routines in a steady game (a trade's flights, fades and waits)
// allocates nothing once the first of each size ran. Single-threaded, like the scene.
#pragma once
#include <cstddef>

namespace engine {

void* AllocateRoutineFrame(std::size_t bytes);
void FreeRoutineFrame(void* frame, std::size_t bytes);

}  // namespace engine
