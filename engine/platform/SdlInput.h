// SDL2 events into Input, shared by the desktop window and the browser canvas: the keys
// the game reads, and the first finger as the primary pointer.
#pragma once
#include <SDL.h>

#include <optional>

#include "engine/input/Input.h"

namespace engine {

// Feeds a key the game reads (arrows, Backspace, Enter, Escape, Space); a held
// Backspace repeats, other repeats are dropped.
void FeedSdlKey(const SDL_KeyboardEvent& key);

// Only the first finger down is the primary pointer, until it lifts; other fingers
// are ignored.
struct FingerTracker {
  bool down = false;
  SDL_FingerID finger = 0;
  // The pointer event a finger event makes, if any.
  std::optional<PointerEvent> Track(const SDL_TouchFingerEvent& f, Uint32 type);
};

}  // namespace engine
