// Key mapping and first-finger tracking for SDL2 events.
#include "engine/platform/SdlInput.h"

namespace engine {

// Reduces SDL's keys and touches to the few events the game knows. FeedSdlKey keeps no state and
// drops unmapped keys, while FingerTracker remembers which finger is the pointer between calls, so
// one tracker must see all finger events in order.
void FeedSdlKey(const SDL_KeyboardEvent& k) {
  bool down = k.type == SDL_KEYDOWN;
  if (down && k.repeat && k.keysym.sym != SDLK_BACKSPACE) return;
  if (down && k.repeat) {  // a held backspace keeps deleting
    // A release before the press makes each repeat a fresh press to Input.
    Input::FeedKey(Key::Backspace, false);
    Input::FeedKey(Key::Backspace, true);
    return;
  }
  Key key{};
  switch (k.keysym.sym) {
    case SDLK_LEFT:
      key = Key::Left;
      break;
    case SDLK_RIGHT:
      key = Key::Right;
      break;
    case SDLK_UP:
      key = Key::Up;
      break;
    case SDLK_DOWN:
      key = Key::Down;
      break;
    case SDLK_BACKSPACE:
      key = Key::Backspace;
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      key = Key::Enter;
      break;
    case SDLK_ESCAPE:
      key = Key::Escape;
      break;
    case SDLK_SPACE:
      key = Key::Space;
      break;
    default:
      return;
  }
  Input::FeedKey(key, down);
}

std::optional<PointerEvent> FingerTracker::Track(const SDL_TouchFingerEvent& f, Uint32 type) {
  if (type == SDL_FINGERDOWN && !down) {
    down = true;
    finger = f.fingerId;
    return PointerEvent::Down;
  }
  if (!down || f.fingerId != finger) return std::nullopt;
  if (type == SDL_FINGERUP) {
    down = false;
    return PointerEvent::Up;
  }
  // Whatever else the tracked finger sends counts as motion.
  return PointerEvent::Move;
}

}  // namespace engine
