// The recipes of the effects and instruments: tones, glides and envelopes. Effects
// are short (under 1.5 s) and peak at 0.9 or less; their pitch is C major's.
#include "content/audio/GameSounds.h"

#include <cstddef>

#include "engine/audio/Synth.h"

using namespace engine;
using namespace engine::synth;

namespace {

constexpr float C4 = 261.63f, E4 = 329.63f, G4 = 392.00f, C5 = 523.25f, E5 = 659.25f, G5 = 783.99f, B5 = 987.77f,
                C6 = 1046.50f, E6 = 1318.51f, G6 = 1567.98f, C7 = 2093.0f;

Sound Shaped(const std::vector<Tone>& tones, float lowPassHz, float peak, float minGap = 0) {
  Sound sound = MakeSound(tones, minGap);
  if (lowPassHz > 0) LowPass(sound.samples, lowPassHz);
  Normalize(sound.samples, peak);
  return sound;
}

// A soft "bloop" that glides up a fifth; played higher for each fruit of a stop.
Sound Pickup() {
  return Shaped({{Wave::Sine, 0, 0.10f, C5, G5, 0.6f, 0.004f, 0.035f, {0.25f}},
                 {Wave::Sine, 0, 0.06f, C4, 0, 0.2f, 0.002f, 0.02f, {}}},
                0, 0.5f);
}

// Money leaving: two quick descending blips.
Sound Pay() {
  return Shaped({{Wave::Triangle, 0, 0.08f, E5, 0, 0.45f, 0.003f, 0.05f, {0.2f}},
                 {Wave::Triangle, 0.075f, 0.14f, C5, 0, 0.45f, 0.003f, 0.06f, {0.2f}}},
                5000, 0.5f);
}

// A coin: a short B5 then a ringing E6 with a metallic partial.
Sound Coin() {
  return Shaped({{Wave::Sine, 0, 0.08f, B5, 0, 0.45f, 0.002f, 0.1f, {0.2f}},
                 {Wave::Sine, 0.07f, 0.45f, E6, 0, 0.5f, 0.002f, 0.15f, {0.25f, 0.1f}},
                 {Wave::Sine, 0.07f, 0.25f, E6 * 2.76f, 0, 0.08f, 0.002f, 0.05f, {}}},
                0, 0.6f);
}

// The bubble: a pop, then a rising sparkle C6 E6 G6 C7.
Sound Profit() {
  std::vector<Tone> tones = {{Wave::Sine, 0, 0.06f, 300, 900, 0.3f, 0.002f, 0.03f, {}}};
  const float notes[] = {C6, E6, G6, C7};
  for (int i = 0; i < 4; ++i)
    tones.push_back({Wave::Sine, 0.04f + 0.06f * i, 0.35f, notes[i], 0, 0.3f, 0.002f, 0.12f, {0.2f}});
  return Shaped(tones, 0, 0.6f);
}

// A thud with a falling "whoops"; a walker's contact lasts several physics steps, so
// a new knock within 0.3 s is the same knock.
Sound Knock() {
  return Shaped({{Wave::Sine, 0, 0.25f, 150, 55, 0.8f, 0.002f, 0.08f, {0.3f}},
                 {Wave::Noise, 0, 0.08f, 1, 0, 0.25f, 0.001f, 0.02f, {}},
                 {Wave::Triangle, 0.05f, 0.22f, 700, 300, 0.2f, 0.01f, 0.1f, {}}},
                1800, 0.85f, 0.3f);
}

Sound Button() {
  return Shaped({{Wave::Sine, 0, 0.035f, 1400, 1100, 0.5f, 0.001f, 0.012f, {}},
                 {Wave::Noise, 0, 0.01f, 1, 0, 0.1f, 0.0005f, 0.003f, {}}},
                0, 0.45f);
}

// A wood block.
Sound Tick() {
  return Shaped({{Wave::Sine, 0, 0.06f, 1760, 0, 0.5f, 0.001f, 0.018f, {0, 0.3f}},
                 {Wave::Sine, 0, 0.05f, 880, 0, 0.3f, 0.001f, 0.02f, {}}},
                0, 0.6f);
}

// A short fanfare: G4 C5 E5 G5 and a held C6 over E5 and G5.
Sound Finish() {
  std::vector<Tone> tones;
  tones.reserve(7);
  const float run[] = {G4, C5, E5, G5};
  for (int i = 0; i < 4; ++i)
    tones.push_back({Wave::Triangle, 0.1f * i, 0.18f, run[i], 0, 0.3f, 0.005f, 0, {0.3f, 0.15f}});
  tones.push_back({Wave::Triangle, 0.4f, 0.7f, C6, 0, 0.3f, 0.005f, 0.35f, {0.3f, 0.15f}});
  tones.push_back({Wave::Triangle, 0.4f, 0.7f, E5, 0, 0.15f, 0.005f, 0.35f, {0.2f}});
  tones.push_back({Wave::Triangle, 0.4f, 0.7f, G5, 0, 0.15f, 0.005f, 0.35f, {0.2f}});
  return Shaped(tones, 6000, 0.8f);
}

// A bell jingle up the C major chord, ending on C6 E6 G6 together.
Sound LevelCompleted() {
  std::vector<Tone> tones;
  tones.reserve(8);
  const float run[] = {C5, E5, G5, C6, E6};
  for (int i = 0; i < 5; ++i)
    tones.push_back({Wave::Sine, 0.09f * i, 0.5f, run[i], 0, 0.3f, 0.002f, 0.25f, {0.4f, 0.15f}});
  for (float hz : {C6, E6, G6}) tones.push_back({Wave::Sine, 0.5f, 0.9f, hz, 0, 0.18f, 0.003f, 0.4f, {0.3f}});
  return Shaped(tones, 0, 0.8f);
}

// A falling "wah wah wah waah".
Sound GameOver() {
  std::vector<Tone> tones;
  tones.reserve(4);
  const float run[] = {G4, 369.99f, 349.23f};
  for (int i = 0; i < 3; ++i)
    tones.push_back({Wave::Triangle, 0.32f * i, 0.3f, run[i], run[i] * 0.97f, 0.4f, 0.02f, 0, {0.3f}});
  tones.push_back({Wave::Triangle, 0.96f, 0.9f, E4, E4 * 0.94f, 0.4f, 0.02f, 0.5f, {0.3f}});
  return Shaped(tones, 2000, 0.8f);
}

// The instruments sound C5, C3 and a noise burst; the loop sets their pitch.
Sound Marimba() { return Shaped({{Wave::Sine, 0, 0.6f, C5, 0, 0.5f, 0.002f, 0.15f, {0, 0, 0.25f}}}, 0, 0.5f); }
Sound Bass() { return Shaped({{Wave::Sine, 0, 0.5f, 130.81f, 0, 0.6f, 0.01f, 0.25f, {0.35f, 0.1f}}}, 0, 0.6f); }
Sound Shaker() { return Shaped({{Wave::Noise, 0, 0.05f, 1, 0, 0.2f, 0.005f, 0.012f, {}}}, 6000, 0.2f); }

}  // namespace

SoundBank MakeGameSounds() {
  SoundBank bank(static_cast<std::size_t>(Instrument::Count));
  bank[int(Sfx::Pickup)] = Pickup();
  bank[int(Sfx::Pay)] = Pay();
  bank[int(Sfx::Coin)] = Coin();
  bank[int(Sfx::Profit)] = Profit();
  bank[int(Sfx::Knock)] = Knock();
  bank[int(Sfx::Button)] = Button();
  bank[int(Sfx::Tick)] = Tick();
  bank[int(Sfx::Finish)] = Finish();
  bank[int(Sfx::LevelCompleted)] = LevelCompleted();
  bank[int(Sfx::GameOver)] = GameOver();
  bank[int(Instrument::Marimba)] = Marimba();
  bank[int(Instrument::Bass)] = Bass();
  bank[int(Instrument::Shaker)] = Shaker();
  return bank;
}
