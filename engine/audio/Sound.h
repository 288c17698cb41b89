// The data the mixer plays: sounds (mono float samples in [-1, 1] at the mixer's rate)
// and a music loop of notes on a step grid. Built once at start-up, then read-only.
#pragma once
#include <vector>

namespace engine {

inline constexpr int kAudioSampleRate = 48000;  // samples per second, mono

struct Sound {
  std::vector<float> samples;
  // A new start of this sound sooner than this after its last start is dropped, so a
  // contact repeated every physics step sounds once.
  float minGapSeconds = 0;
};

using SoundBank = std::vector<Sound>;

// One note of the loop: at `step`, the bank's `sound` at `pitch` (rate ratio) and `gain`.
struct MusicNote {
  int step = 0;
  int sound = 0;
  float pitch = 1;
  float gain = 1;
};

struct MusicLoop {
  float stepSeconds = 0.25f;
  int steps = 0;                 // the loop's length; 0: no music
  std::vector<MusicNote> notes;  // sorted by step
};

}  // namespace engine
