// Posting the game's sound calls to the mixer; a full queue drops a sound (one log
// line per run), never a switch that was asked for: the switch is retried next call.
#include "engine/audio/MixerAudio.h"

#include "engine/core/Log.h"

namespace engine {

void MixerAudio::PlaySound(int sound, float gain, float pitch) {
  if (!soundOn_) return;
  MixerCommand c;
  c.kind = MixerCommand::Kind::Play;
  c.sound = sound;
  c.gain = gain;
  c.pitch = pitch;
  static bool warned = false;
  if (!mixer_->Post(c) && !warned) {
    warned = true;
    Log::Warning("audio: the mixer's command queue is full; a sound was dropped");
  }
}

void MixerAudio::Switch(MixerCommand::Kind kind, bool& current, bool wanted) {
  if (current == wanted) return;
  MixerCommand c;
  c.kind = kind;
  c.flag = wanted;
  if (mixer_->Post(c)) current = wanted;
}

void MixerAudio::SetSoundOn(bool on) { Switch(MixerCommand::Kind::SoundOn, soundOn_, on); }
void MixerAudio::SetMusicOn(bool on) { Switch(MixerCommand::Kind::MusicOn, musicOn_, on); }
void MixerAudio::SetMusicPaused(bool paused) { Switch(MixerCommand::Kind::MusicPaused, musicPaused_, paused); }

}  // namespace engine
