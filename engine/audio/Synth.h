// Our own synthesis of short sounds into sample buffers: oscillators with a pitch
// sweep and an attack / exponential-decay envelope, summed at offsets, then shaped.
// Pure functions of their arguments (noise has its own fixed seed): no shared random source.
#pragma once
#include <vector>

#include "engine/audio/Sound.h"

namespace engine::synth {

enum class Wave { Sine, Triangle, Square, Noise };

// A tone starting `at` seconds into the buffer and lasting `seconds`. Its frequency
// glides from `hz` to `endHz` (0: no glide); its level rises over `attack` seconds,
// then falls by e every `decay` seconds (0: holds), with a 5 ms fade at its end so it
// never stops on a click. `harmonics` adds partials 2, 3, ... at these relative levels.
struct Tone {
  Wave wave = Wave::Sine;
  float at = 0;
  float seconds = 0.1f;
  float hz = 440;
  float endHz = 0;
  float gain = 0.5f;
  float attack = 0.003f;
  float decay = 0;
  std::vector<float> harmonics;
};

// Adds the tone into `buffer`, growing it as needed.
void AddTone(std::vector<float>& buffer, const Tone& tone);
// A sound made of these tones.
Sound MakeSound(const std::vector<Tone>& tones, float minGapSeconds = 0);
// One-pole low-pass filter at `hz` over the whole buffer.
void LowPass(std::vector<float>& buffer, float hz);
// Scales the buffer so its largest magnitude is `peak` (a silent buffer stays silent).
void Normalize(std::vector<float>& buffer, float peak);
// The frequency of a note `semitones` above (or below) `hz`.
float Semitones(float hz, float semitones);

}  // namespace engine::synth
