// The sound device of the window mode: SDL2's audio device pulling the mixer from its
// own thread (on the web, SDL's Web Audio backend, resumed by the first tap). Only
// the window mode opens one; headless runs never touch SDL audio. While the window is
// hidden or minimised (a hidden browser page) the device plays silence and the mixer
// stands still.
#pragma once
#include <memory>

#include "engine/audio/Mixer.h"

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
};

// Null, after one log line, when there is no sound device (the game then runs silent).
std::unique_ptr<AudioDevice> OpenAudioDevice(std::shared_ptr<Mixer> mixer);

}  // namespace engine
