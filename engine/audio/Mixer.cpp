// Command handling, voice mixing with linear interpolation, the music step clock,
// the bus ramps and the limiter.
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Mixer::Mixer(SoundBank bank, MusicLoop music, const MixerSettings& settings)
    : bank_(std::move(bank)), music_(std::move(music)), settings_(settings) {
  effects_.voices.resize(std::max(1, settings_.effectVoices));
  musicBus_.voices.resize(std::max(1, settings_.musicVoices));
  effects_.level = effects_.target = 1;
  musicBus_.level = musicBus_.target = music_.steps > 0 ? 1.0f : 0.0f;
  const float rate = float(kAudioSampleRate);
  // The level change per sample: 0.005 s at 48000 Hz is 240 samples, so a full fade moves 1/240 a
  // sample.
  rampStep_ = 1 / (0.005f * rate);
  // Applied once a sample, this lets the held peak fall to 1/e of its value in
  // limiterReleaseSeconds (12000 samples at the default 0.25 s).
  releaseFactor_ = std::exp(-1 / (std::max(0.001f, settings_.limiterReleaseSeconds) * rate));
  samplesPerStep_ = double(music_.stepSeconds) * rate;
  loopLength_ = int64_t(std::llround(samplesPerStep_ * music_.steps));
  // Steps of at least one sample give each step a distinct boundary, so Render always has a
  // positive count to mix; anything shorter turns the music off.
  if (loopLength_ <= 0 || samplesPerStep_ < 1) music_.steps = 0;
  // TriggerMusicStep walks the notes with a cursor that only moves forward within a loop, so they
  // must be in step order; the stable sort keeps notes of one step in their given order.
  std::stable_sort(music_.notes.begin(), music_.notes.end(),
                   [](const MusicNote& a, const MusicNote& b) { return a.step < b.step; });
  lastStart_.assign(bank_.size(), 0);
  starts_ = std::make_unique<std::atomic<int>[]>(bank_.size());
}

bool Mixer::Post(const MixerCommand& command) { return commands_.Push(command); }

int Mixer::startsOf(int sound) const {
  if (sound < 0 || size_t(sound) >= bank_.size()) return 0;
  return starts_[sound].load(std::memory_order_relaxed);
}

// Switches only change flags here; both targets are then recomputed from all the flags, and Render
// ramps the levels toward them. A Play that arrives while sound is off is discarded, not held
// back.
void Mixer::Apply(const MixerCommand& c) {
  switch (c.kind) {
    case MixerCommand::Kind::Play:
      if (soundOn_) Start(effects_, c.sound, c.gain, c.pitch);
      break;
    case MixerCommand::Kind::SoundOn:
      soundOn_ = c.flag;
      break;
    case MixerCommand::Kind::MusicOn:
      musicOn_ = c.flag;
      break;
    case MixerCommand::Kind::MusicPaused:
      musicPaused_ = c.flag;
      break;
  }
  effects_.target = soundOn_ ? 1.0f : 0.0f;
  musicBus_.target = musicOn_ && !musicPaused_ && music_.steps > 0 ? 1.0f : 0.0f;
}

// Bad numbers are dropped, not played: a sound out of the bank, a gain or pitch that
// is not a finite positive number.
void Mixer::Start(Bus& bus, int sound, float gain, float pitch) {
  if (sound < 0 || size_t(sound) >= bank_.size() || !std::isfinite(gain) || !std::isfinite(pitch)) return;
  if (gain <= 0 || pitch <= 0 || bank_[sound].samples.empty()) return;
  // The clock advances once per mixed chunk, so all Play commands applied in one Render share the
  // same time. Two of the same sound then lie 0 samples apart: the second is dropped if the sound
  // has a positive gap, and plays if its gap is 0.
  const uint64_t now = rendered_.load(std::memory_order_relaxed);
  const double gap = double(bank_[sound].minGapSeconds) * kAudioSampleRate;
  // The count is tested first because lastStart_ begins at 0, which would otherwise look like a
  // start at sample 0 and block an early first one.
  if (starts_[sound].load(std::memory_order_relaxed) > 0 && double(now - lastStart_[sound]) < gap) return;
  // A free voice, else the one with the fewest samples left (the quietest tail).
  Voice* chosen = nullptr;
  double fewestLeft = 0;
  for (Voice& v : bus.voices) {
    if (!v.sound) {
      chosen = &v;
      break;
    }
    // Measured in output samples: 4800 source samples left at step 2 last 2400.
    const double left = (double(v.sound->samples.size()) - v.position) / v.step;
    if (!chosen || left < fewestLeft) chosen = &v, fewestLeft = left;
  }
  *chosen = Voice{&bank_[sound], sound, 0.0, std::clamp(pitch, 0.125f, 8.0f), std::min(gain, 4.0f)};
  lastStart_[sound] = now;
  starts_[sound].fetch_add(1, std::memory_order_relaxed);
}

// Adds the voices into the buffer without the bus level, which Render applies afterwards. A voice
// frees itself once its position passes the last sample.
void Mixer::MixVoices(Bus& bus, float* into, int frames) {
  for (Voice& v : bus.voices) {
    if (!v.sound) continue;
    const float* s = v.sound->samples.data();
    const size_t length = v.sound->samples.size();
    for (int i = 0; i < frames; ++i) {
      const size_t index = size_t(v.position);
      if (index >= length) {
        v.sound = nullptr;
        break;
      }
      const float frac = float(v.position - double(index));
      // The last sample interpolates toward zero, so no read goes past the end.
      const float next = index + 1 < length ? s[index + 1] : 0.0f;
      into[i] += v.gain * (s[index] + (next - s[index]) * frac);
      v.position += v.step;
    }
  }
}

// Boundaries are computed from the loop's start instead of by adding steps, so rounding does not
// build up: at 12000.5 samples a step they fall at 12000 and 24001. The last step ends at the
// rounded loop length.
int64_t Mixer::NextStepBoundary() const {
  if (musicStep_ + 1 >= music_.steps) return loopLength_;
  return int64_t(std::floor(samplesPerStep_ * (musicStep_ + 1)));
}

void Mixer::TriggerMusicStep() {
  if (musicStep_ == 0) nextNote_ = 0;
  while (nextNote_ < music_.notes.size() && music_.notes[nextNote_].step < musicStep_) ++nextNote_;
  for (; nextNote_ < music_.notes.size() && music_.notes[nextNote_].step == musicStep_; ++nextNote_) {
    const MusicNote& note = music_.notes[nextNote_];
    Start(musicBus_, note.sound, note.gain, note.pitch);
  }
}

void Mixer::Render(float* out, int frames) {
  // All waiting commands are applied before any mixing, so they take effect from this block's
  // first sample.
  for (MixerCommand c; commands_.Pop(c);) Apply(c);
  if (rendered_.load(std::memory_order_relaxed) == 0) {
    // Before the first sample nothing has sounded: the switches hold at once, no fade.
    effects_.level = effects_.target;
    musicBus_.level = musicBus_.target;
  }
  int done = 0;
  while (done < frames) {
    int n = std::min(kChunk, frames - done);
    const bool music = MusicRunning();
    if (music) {
      // True only at a step's first sample, so a step split over several chunks triggers its notes
      // once.
      if (loopPosition_ == (musicStep_ == 0 ? 0 : int64_t(std::floor(samplesPerStep_ * musicStep_))))
        TriggerMusicStep();
      // The chunk is cut at the next step, so that step's notes start on their exact sample.
      n = int(std::min<int64_t>(n, NextStepBoundary() - loopPosition_));
    }
    std::fill_n(effectsMix_.data(), n, 0.0f);
    std::fill_n(musicMix_.data(), n, 0.0f);
    MixVoices(effects_, effectsMix_.data(), n);
    // While the music is stopped its voices are not advanced, so they resume where they were.
    if (music) MixVoices(musicBus_, musicMix_.data(), n);
    float* o = out + done;
    for (int i = 0; i < n; ++i) {
      // Clamping the difference lands the level exactly on its target, which the comparison with 0
      // after this loop relies on.
      effects_.level += std::clamp(effects_.target - effects_.level, -rampStep_, rampStep_);
      musicBus_.level += std::clamp(musicBus_.target - musicBus_.level, -rampStep_, rampStep_);
      const float sum = effectsMix_[i] * effects_.level * settings_.effectsGain +
                        musicMix_[i] * musicBus_.level * settings_.musicGain;
      // Instant attack, slow release: |sum| <= peak_, so the output stays within the
      // limit (the clamp only catches the last bit of rounding).
      peak_ = std::max(std::fabs(sum), peak_ * releaseFactor_);
      // With a limit of 0.9, a sum of 1.8 sets the peak to 1.8 and is halved to 0.9; a quieter 0.4
      // just after it comes out near 0.2 until the peak decays.
      const float limited = peak_ > settings_.limit ? sum * (settings_.limit / peak_) : sum;
      o[i] = std::clamp(limited, -settings_.limit, settings_.limit);
    }
    // Sound switched off: once faded out, its voices end (music voices only pause).
    if (effects_.target == 0 && effects_.level == 0)
      for (Voice& v : effects_.voices) v.sound = nullptr;
    if (music) {
      loopPosition_ += n;
      if (loopPosition_ == NextStepBoundary()) {
        if (++musicStep_ >= music_.steps) musicStep_ = 0, loopPosition_ = 0;
      }
    }
    done += n;
    // Updated inside the loop so that notes triggered by the next chunk measure their gaps from
    // the right time.
    rendered_.fetch_add(uint64_t(n), std::memory_order_release);
  }
}

}  // namespace engine
