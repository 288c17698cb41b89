// The run's sound output: in window mode the game's sounds go to the sound device,
// opened after the first frame is shown so the window comes up no later than before;
// with --record-audio each frame's stretch of sound goes to a raw file instead (no
// device is opened). Headless runs without a recording make no sound at all.
#pragma once
#include <memory>

#include "app/Options.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/RecordingSink.h"
#include "engine/platform/AudioDevice.h"

class RunAudio {
 public:
  explicit RunAudio(const Options& options) : options_(options) {}
  ~RunAudio();
  // After each frame is shown, with the frame's duration.
  void AfterFrame(float seconds);

 private:
  void Start();

  const Options& options_;
  bool started_ = false;
  std::shared_ptr<engine::Mixer> mixer_;
  std::unique_ptr<engine::AudioDevice> device_;
  std::unique_ptr<engine::RecordingSink> recording_;
  std::unique_ptr<engine::RawSampleFile> file_;
};
