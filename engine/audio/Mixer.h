// The mixer: voices of the sound bank on two buses (effects, music), each voice with
// its gain and pitch, each bus with an on/off level that ramps in 5 ms, a music loop
// that triggers notes on its step grid, and a peak limiter so the sum never leaves
// [-limit, limit]. The frame loop only posts commands; Render runs on the audio
// thread (or in the frame loop for a recording), takes no lock and never allocates.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/CommandQueue.h"
#include "engine/audio/Sound.h"

namespace engine {

struct MixerCommand {
  enum class Kind : uint8_t { Play, SoundOn, MusicOn, MusicPaused };
  Kind kind = Kind::Play;
  bool flag = false;  // SoundOn, MusicOn, MusicPaused
  int sound = 0;      // Play
  float gain = 1;
  float pitch = 1;
};

struct MixerSettings {
  int effectVoices = 16;  // a start beyond this replaces the voice nearest its end
  int musicVoices = 12;
  float effectsGain = 0.7f;
  float musicGain = 0.2f;  // the music sits well under the effects
  float limit = 0.9f;      // largest output magnitude
  float limiterReleaseSeconds = 0.25f;
};

class Mixer {
 public:
  Mixer(SoundBank bank, MusicLoop music, const MixerSettings& settings = {});

  // Frame loop: false when the queue is full (the command is dropped).
  bool Post(const MixerCommand& command);
  // Audio thread: applies the posted commands, then writes `frames` mono samples.
  void Render(float* out, int frames);

  const SoundBank& bank() const { return bank_; }
  const MixerSettings& settings() const { return settings_; }
  // Any thread: samples rendered so far, and how often a sound has started.
  uint64_t renderedFrames() const { return rendered_.load(std::memory_order_acquire); }
  int startsOf(int sound) const;

 private:
  struct Voice {
    const Sound* sound = nullptr;  // null: free
    int id = 0;
    double position = 0;
    float step = 1;
    float gain = 1;
  };
  struct Bus {
    std::vector<Voice> voices;
    float level = 0;  // ramps toward target
    float target = 0;
  };
  static constexpr int kChunk = 256;

  void Apply(const MixerCommand& command);
  void Start(Bus& bus, int sound, float gain, float pitch);
  void TriggerMusicStep();
  int64_t NextStepBoundary() const;
  static void MixVoices(Bus& bus, float* into, int frames);
  bool MusicRunning() const { return music_.steps > 0 && (musicBus_.target > 0 || musicBus_.level > 0); }

  SoundBank bank_;
  MusicLoop music_;
  MixerSettings settings_;
  CommandQueue<MixerCommand, 256> commands_;
  Bus effects_, musicBus_;
  bool soundOn_ = true, musicOn_ = true, musicPaused_ = false;
  float rampStep_ = 0, releaseFactor_ = 0, peak_ = 0;
  double samplesPerStep_ = 0;
  int64_t loopLength_ = 0, loopPosition_ = 0;
  int musicStep_ = 0;
  size_t nextNote_ = 0;
  std::vector<uint64_t> lastStart_;
  std::unique_ptr<std::atomic<int>[]> starts_;
  std::atomic<uint64_t> rendered_{0};
  std::array<float, kChunk> effectsMix_{}, musicMix_{};
};

}  // namespace engine
