// Gamepad bookkeeping, stick steering and rumble.
#include "engine/platform/Gamepad.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/GamepadInternal.h"

namespace engine {

namespace gamepads {

namespace {
// Keeps the open controllers in one process-wide list, in the order they were opened. The
// display's event loop feeds HandleEvent, which opens and closes pads and turns left-stick motion
// into Input's stick value. The haptics ask First() on each call, so rumble moves to the next pad,
// or to the fallback, once the first is unplugged.
std::vector<SDL_GameController*>& Open() {
  static std::vector<SDL_GameController*> open;
  return open;
}
}  // namespace

void HandleEvent(const SDL_Event& e) {
  auto& open = Open();
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
      open.push_back(pad);
      Log::Info(std::string("gamepad connected: ") + (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?"));
    }
  } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
    auto it = std::find_if(open.begin(), open.end(), [&](SDL_GameController* pad) {
      // A removal carries the joystick's instance id, while an addition carries a device index.
      return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == e.cdevice.which;
    });
    if (it != open.end()) {
      SDL_GameControllerClose(*it);
      open.erase(it);
      // With no pad left, no axis event would recentre a stick held at unplugging.
      if (open.empty()) Input::FeedStick(0);
    }
  } else if (e.type == SDL_CONTROLLERAXISMOTION && e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
    Input::FeedStick(e.caxis.value / 32767.0f);
  }
}

void CloseAll() {
  for (SDL_GameController* pad : Open()) SDL_GameControllerClose(pad);
  Open().clear();
}

SDL_GameController* First() { return Open().empty() ? nullptr : Open().front(); }

}  // namespace gamepads

bool GamepadConnected() { return gamepads::First() != nullptr; }

GamepadHaptics::GamepadHaptics(std::unique_ptr<Haptics> fallback) : fallback_(std::move(fallback)) {}

void GamepadHaptics::Vibrate(long milliseconds) {
  if (SDL_GameController* pad = gamepads::First()) {
    SDL_GameControllerRumble(pad, 0xC000, 0xC000, Uint32(std::max(0L, milliseconds)));
  } else if (fallback_) {
    fallback_->Vibrate(milliseconds);
  }
}

void GamepadHaptics::VibratePattern(const std::vector<long>& pattern) {
  if (SDL_GameController* pad = gamepads::First()) {
    long on = 0;
    // Odd entries are on-times, even ones pauses: {0, 100, 50, 200} rumbles for 300 ms.
    for (size_t i = 1; i < pattern.size(); i += 2) on += std::max(0L, pattern[i]);
    SDL_GameControllerRumble(pad, 0xC000, 0xC000, Uint32(on));
  } else if (fallback_) {
    fallback_->VibratePattern(pattern);
  }
}

}  // namespace engine
