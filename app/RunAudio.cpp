// Building the bank, installing the audio service and opening its output.
#include "app/RunAudio.h"

#include "content/audio/GameSounds.h"
#include "engine/audio/MixerAudio.h"
#include "engine/services/Services.h"
#include "game/core/GameSound.h"

using namespace engine;

RunAudio::~RunAudio() {
  device_.reset();  // the device's thread stops before the mixer can go
  ServiceSet& services = Services::Current();
  if (auto* audio = dynamic_cast<MixerAudio*>(services.audio.get()); audio && &audio->mixer() == mixer_.get())
    services.audio.reset();
}

void RunAudio::Start() {
  started_ = true;
  const bool record = !options_.recordAudio.empty();
  if (options_.headless && !record) return;
  if (record && !(file_ = RawSampleFile::Create(options_.recordAudio))) return;
  mixer_ = std::make_shared<Mixer>(MakeGameSounds(), MakeGameMusic());
  Services::Current().audio = std::make_unique<MixerAudio>(mixer_);
  ApplySoundSwitches();  // the stored switches hold from the first sample
  if (record)
    recording_ = std::make_unique<RecordingSink>(mixer_);
  else
    device_ = OpenAudioDevice(mixer_);
  if (!record && !device_) {
    Services::Current().audio.reset();
    mixer_.reset();
  }
}

void RunAudio::AfterFrame(float seconds) {
  if (!started_) Start();
  if (recording_ && file_) file_->Append(recording_->Pull(seconds));
}
