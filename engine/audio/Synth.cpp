// Oscillators, envelopes and the small filters that shape the game's sounds.
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::synth {

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kEndFade = 0.005f;
constexpr int kSineTable = 4096;

// One sine period, interpolated: building the bank takes a few milliseconds, not tens.
float Sine(float phase) {
  // The extra entry at the end repeats the start of the period, so the last interval has a right
  // neighbour.
  static const std::vector<float> table = [] {
    std::vector<float> t(kSineTable + 1);
    for (int i = 0; i <= kSineTable; ++i) t[i] = std::sin(kTwoPi * float(i) / kSineTable);
    return t;
  }();
  const float at = phase * kSineTable;
  // The clamp keeps i + 1 inside the table even at phase 1.
  const int i = std::min(int(at), kSineTable - 1);
  return table[i] + (table[i + 1] - table[i]) * (at - float(i));
}

float Oscillate(Wave wave, float phase, uint32_t& noise) {
  switch (wave) {
    case Wave::Sine:
      return Sine(phase);
    case Wave::Triangle:
      // Phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1, so the wave starts at its peak.
      return 4 * std::fabs(phase - 0.5f) - 1;
    case Wave::Square:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Wave::Noise:
      noise = noise * 1664525u + 1013904223u;  // a small LCG: the same noise every build
      // The shift keeps the upper 24 bits, which the division and subtraction map to [-1, 1).
      return float(noise >> 8) / float(1u << 23) - 1;
  }
  return 0;
}

}  // namespace

void AddTone(std::vector<float>& buffer, const Tone& tone) {
  const float rate = float(kAudioSampleRate);
  const int first = int(tone.at * rate);
  const int count = int(tone.seconds * rate);
  if (count <= 0 || first < 0) return;
  // Only ever grows the buffer, so overlapping tones add up whatever their order.
  if (buffer.size() < size_t(first) + size_t(count)) buffer.resize(size_t(first) + size_t(count), 0.0f);
  const float endHz = tone.endHz > 0 ? tone.endHz : tone.hz;
  std::vector<float> phases(1 + tone.harmonics.size(), 0.0f);
  uint32_t noise = 0x2545F491u;
  // Multiplying by this each sample gives the exponential decay without calling exp in the loop.
  const float decayFactor = tone.decay > 0 ? std::exp(-1 / (tone.decay * rate)) : 1.0f;
  float decayed = 1;
  const float invRate = 1 / rate, glide = (endHz - tone.hz) / float(count);
  for (int i = 0; i < count; ++i, decayed *= decayFactor) {
    const float t = float(i) * invRate;
    const float step = (tone.hz + glide * float(i)) * invRate;  // cycles a sample
    float level = tone.gain * decayed;
    if (tone.attack > 0 && t < tone.attack) level *= t / tone.attack;
    const float left = tone.seconds - t;
    // Scales linearly over the last 5 ms: with 2.5 ms left the level is halved.
    if (left < kEndFade) level *= left * (1 / kEndFade);
    float value = 0;
    for (size_t h = 0; h < phases.size(); ++h) {
      const float partial = h == 0 ? 1.0f : tone.harmonics[h - 1];
      if (partial != 0) value += partial * Oscillate(tone.wave, phases[h], noise);
      // Each partial accumulates its own phase, so a glide changes the frequency without a jump in
      // the wave. Silent partials advance too.
      phases[h] += step * float(h + 1);
      while (phases[h] >= 1) phases[h] -= 1;
    }
    buffer[first + i] += level * value;
  }
}

// The sound's length is the latest end among its tones, as each AddTone extends the buffer when
// needed.
Sound MakeSound(const std::vector<Tone>& tones, float minGapSeconds) {
  Sound sound;
  sound.minGapSeconds = minGapSeconds;
  for (const Tone& tone : tones) AddTone(sound.samples, tone);
  return sound;
}

void LowPass(std::vector<float>& buffer, float hz) {
  // The share of the remaining difference covered each sample, about 0.12 at 1000 Hz. The filter
  // starts from 0.
  const float k = 1 - std::exp(-kTwoPi * hz / float(kAudioSampleRate));
  float y = 0;
  for (float& x : buffer) x = y += k * (x - y);
}

void Normalize(std::vector<float>& buffer, float peak) {
  float largest = 0;
  for (float x : buffer) largest = std::max(largest, std::fabs(x));
  // Avoids dividing by zero for an empty or silent buffer.
  if (largest <= 0) return;
  for (float& x : buffer) x *= peak / largest;
}

// Twelve semitones double the frequency: 440 becomes 880, and -12 gives 220.
float Semitones(float hz, float semitones) { return hz * std::exp2(semitones / 12); }

}  // namespace engine::synth
