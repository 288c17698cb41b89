// The game's real sound bank and music in a mixer installed as the audio service and
// pulled one 1/60 s frame at a time, as a recording run does; `Reference` renders what
// a lone sound sounds like in a fresh mixer, to compare a frame with.
#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "content/audio/GameSounds.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/RecordingSink.h"
#include "engine/services/Services.h"
#include "game/core/GameSound.h"

struct SoundOutput {
  std::shared_ptr<engine::Mixer> mixer = std::make_shared<engine::Mixer>(MakeGameSounds(), MakeGameMusic());
  engine::RecordingSink sink{mixer};

  // Installs the mixer and applies the stored switches, as the game's start does.
  SoundOutput() {
    engine::Services::Current().audio = std::make_unique<engine::MixerAudio>(mixer);
    ApplySoundSwitches();
  }
  ~SoundOutput() { engine::Services::Current().audio.reset(); }

  std::vector<float> Frame() {
    auto block = sink.Pull(1.0f / 60);
    return {block.begin(), block.end()};
  }
  int Starts(Sfx cue) const { return mixer->startsOf(int(cue)); }

  static std::vector<float> Reference(Sfx cue, float pitch, size_t frames) {
    engine::Mixer lone(MakeGameSounds(), {});
    lone.Post({engine::MixerCommand::Kind::Play, false, int(cue), 1, pitch});
    std::vector<float> out(frames);
    lone.Render(out.data(), int(frames));
    return out;
  }
};

inline bool Silent(const std::vector<float>& v) {
  return std::all_of(v.begin(), v.end(), [](float x) { return x == 0.0f; });
}
