// The audio service over a mixer: the game's calls become mixer commands, posted
// without blocking. Switches are posted only when they change. Whoever pulls the
// mixer's samples (the sound device, a recording) shares the mixer with it.
#pragma once
#include <memory>

#include "engine/audio/Mixer.h"
#include "engine/services/Services.h"

namespace engine {

class MixerAudio final : public Audio {
 public:
  explicit MixerAudio(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}
  void PlaySound(int sound, float gain = 1, float pitch = 1) override;
  void SetSoundOn(bool on) override;
  void SetMusicOn(bool on) override;
  void SetMusicPaused(bool paused) override;
  bool HasOutput() const override { return true; }
  Mixer& mixer() { return *mixer_; }

 private:
  void Switch(MixerCommand::Kind kind, bool& current, bool wanted);

  std::shared_ptr<Mixer> mixer_;
  bool soundOn_ = true, musicOn_ = true, musicPaused_ = false;
};

}  // namespace engine
