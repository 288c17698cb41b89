// The mixer: a quiet sound passes untouched, many loud ones stay within full scale,
// switching off gives exact silence, pause holds the music's place, pitch, the voice
// limit, the repeat gap, and bad plays that are dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"

using namespace engine;

namespace {

// A flat sound makes mixes easy to predict: while voices overlap below the limiter, each output
// sample is the sum of their values times the gains.
Sound Constant(float value, int length, float minGap = 0) {
  Sound s;
  s.samples.assign(length, value);
  s.minGapSeconds = minGap;
  return s;
}

Sound FullScaleSine(float hz) {
  Sound s = synth::MakeSound({{synth::Wave::Sine, 0, 1.5f, hz, 0, 1, 0.001f, 0, {}}});
  synth::Normalize(s.samples, 1);
  return s;
}

// One note on each of four 0.1 s steps, so the number of starts tells how many steps the music has
// passed.
MusicLoop SteadyLoop(int sound) {
  MusicLoop loop;
  loop.stepSeconds = 0.1f;
  loop.steps = 4;
  for (int step = 0; step < 4; ++step) loop.notes.push_back({step, sound, 1, 1});
  return loop;
}

// Leaves kind at its default, which therefore has to be the one that plays a sound.
MixerCommand Play(int sound, float gain = 1, float pitch = 1) {
  MixerCommand c;
  c.sound = sound;
  c.gain = gain;
  c.pitch = pitch;
  return c;
}

// The sense of flag depends on kind: false silences for SoundOn and MusicOn, but true silences for
// MusicPaused.
MixerCommand Switch(MixerCommand::Kind kind, bool flag) {
  MixerCommand c;
  c.kind = kind;
  c.flag = flag;
  return c;
}

std::vector<float> Render(Mixer& mixer, int frames) {
  // The buffer starts at a loud, non-zero value, so samples the mixer fails to write show up
  // instead of passing for silence.
  std::vector<float> out(frames, 123.0f);
  mixer.Render(out.data(), frames);
  return out;
}

float Peak(const std::vector<float>& v) {
  float peak = 0;
  for (float x : v) peak = std::max(peak, std::fabs(x));
  return peak;
}

// Compares with exact zero, with no tolerance, so even a very faint leftover of a fade fails.
bool Silent(const std::vector<float>& v) {
  return std::all_of(v.begin(), v.end(), [](float x) { return x == 0.0f; });
}

}  // namespace

TEST(Mixer, AQuietSoundPassesUnchanged) {
  Sound ramp;
  for (int i = 0; i < 400; ++i) ramp.samples.push_back(0.5f * std::sin(i * 0.05f));
  Mixer mixer({ramp}, {});
  mixer.Post(Play(0, 0.8f));
  std::vector<float> out = Render(mixer, 500);
  // The play's own gain and the mixer's effects gain multiply. The ramp peaks near 0.5 * 0.8 = 0.4
  // before effectsGain, and the samples must match without any limiting.
  const float gain = 0.8f * mixer.settings().effectsGain;
  for (int i = 0; i < 400; ++i) ASSERT_FLOAT_EQ(out[i], gain * ramp.samples[i]) << "sample " << i;
  EXPECT_TRUE(Silent({out.begin() + 400, out.end()})) << "nothing after the sound's end";
}

TEST(Mixer, TwentyLoudEffectsAndTheMusicStayWithinFullScale) {
  SoundBank bank;
  for (int i = 0; i < 10; ++i) bank.push_back(FullScaleSine(110.0f * (i + 1)));
  Mixer mixer(bank, SteadyLoop(0));
  for (int i = 0; i < 20; ++i) mixer.Post(Play(i % 10, 4));  // the largest gain a play can ask
  std::vector<float> out = Render(mixer, kAudioSampleRate * 2);
  EXPECT_LE(Peak(out), mixer.settings().limit);
  EXPECT_LE(mixer.settings().limit, 1.0f);
  EXPECT_GT(Peak(out), 0.5f) << "the limiter lowers the sum, it does not silence it";
  // Sound 0 is played for i = 0 and i = 10, and the loop adds 2 s / 0.1 s = 20 notes.
  EXPECT_EQ(mixer.startsOf(0), 2 + 20) << "two plays and a music note every 0.1 s";
}

TEST(Mixer, SwitchingOffGivesExactSilenceAndOnAgainSounds) {
  struct Case {
    const char* name;
    bool soundOff, musicOff, pause;
  };
  const Case cases[] = {{"sound and music off", true, true, false}, {"sound off, music paused", true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The sound lasts 10 s, far longer than this case renders, so silence can only come from the
    // switches and not from the sound running out.
    Mixer mixer({Constant(0.5f, kAudioSampleRate * 10)}, SteadyLoop(0));
    mixer.Post(Play(0));
    EXPECT_FALSE(Silent(Render(mixer, 1000)));
    if (c.soundOff) mixer.Post(Switch(MixerCommand::Kind::SoundOn, false));
    if (c.musicOff) mixer.Post(Switch(MixerCommand::Kind::MusicOn, false));
    if (c.pause) mixer.Post(Switch(MixerCommand::Kind::MusicPaused, true));
    std::vector<float> ramp = Render(mixer, 240);  // 5 ms: the fade
    EXPECT_FALSE(Silent(ramp)) << "the switch fades, it does not click";
    mixer.Post(Play(0));  // dropped while the sound is off
    EXPECT_TRUE(Silent(Render(mixer, kAudioSampleRate)));
    mixer.Post(Switch(MixerCommand::Kind::SoundOn, true));
    mixer.Post(Play(0));
    EXPECT_FALSE(Silent(Render(mixer, 1000)));
  }
}

TEST(Mixer, PausedMusicHoldsItsPlaceAndGoesOnWhenResumed) {
  Mixer mixer({Constant(0.1f, 100)}, SteadyLoop(0));
  Render(mixer, 6000);  // steps 0 and 1 (4,800 samples a step)
  EXPECT_EQ(mixer.startsOf(0), 2);
  mixer.Post(Switch(MixerCommand::Kind::MusicPaused, true));
  // Two seconds would cover 20 steps if the music were still moving, so a count still at 2 shows
  // that its place is held.
  std::vector<float> paused = Render(mixer, kAudioSampleRate * 2);
  EXPECT_EQ(mixer.startsOf(0), 2) << "no note starts while paused";
  EXPECT_TRUE(Silent({paused.begin() + 240, paused.end()}));
  mixer.Post(Switch(MixerCommand::Kind::MusicPaused, false));
  // It stopped within one 256-sample chunk of 6,000: step 2 begins 3,344 to 3,600 samples on.
  Render(mixer, 3300);
  // 3,300 samples fall short of the earliest possible start at 3,344; the 300 after them reach
  // 3,600, the latest.
  EXPECT_EQ(mixer.startsOf(0), 2);
  Render(mixer, 300);
  EXPECT_EQ(mixer.startsOf(0), 3);
}

TEST(Mixer, PitchSetsThePlaybackRate) {
  const struct {
    float pitch;
    int heard;
  } cases[] = {{1, 1000}, {2, 500}, {0.5f, 2000}};
  for (const auto& c : cases) {
    Mixer mixer({Constant(0.25f, 1000)}, {});
    mixer.Post(Play(0, 1, c.pitch));
    std::vector<float> out = Render(mixer, 3000);
    // The sound is never zero while it plays, so counting non-zero samples measures its length: at
    // pitch 2, 1000 / 2 = 500. The 3,000 frames rendered leave room for the longest case, 2,000.
    const int heard = int(std::count_if(out.begin(), out.end(), [](float x) { return x != 0; }));
    EXPECT_NEAR(heard, c.heard, 1) << "pitch " << c.pitch;
  }
}

TEST(Mixer, AStartBeyondTheVoiceLimitReplacesTheVoiceNearestItsEnd) {
  MixerSettings settings;
  settings.effectVoices = 2;
  Mixer mixer({Constant(0.1f, 10000), Constant(0.2f, 100), Constant(0.4f, 10000)}, {}, settings);
  mixer.Post(Play(0));
  mixer.Post(Play(1));
  EXPECT_FLOAT_EQ(Render(mixer, 10)[9], 0.3f * settings.effectsGain);
  mixer.Post(Play(2));
  // After 10 samples the first sound has 9,990 left and the second 90, so the second is replaced:
  // 0.1 + 0.4 = 0.5. Replacing the first would give 0.6.
  EXPECT_FLOAT_EQ(Render(mixer, 10)[0], 0.5f * settings.effectsGain) << "the short sound gave its voice up";
}

TEST(Mixer, ARepeatWithinTheSoundsGapIsDropped) {
  Mixer mixer({Constant(0.1f, 100, 0.3f)}, {});
  mixer.Post(Play(0));
  Render(mixer, 100);
  mixer.Post(Play(0));
  // The gap is 0.3 * 48,000 = 14,400 samples from the first start. The repeat at sample 100 falls
  // inside it, and the count is still 1 at sample 14,500, so the play is dropped for good, not
  // delayed.
  Render(mixer, int(0.3f * kAudioSampleRate));
  EXPECT_EQ(mixer.startsOf(0), 1);
  mixer.Post(Play(0));
  Render(mixer, 10);
  EXPECT_EQ(mixer.startsOf(0), 2);
}

TEST(Mixer, BadPlaysAreDroppedAndAFullQueueRefusesWithoutBlocking) {
  Mixer mixer({Constant(0.1f, 100)}, {});
  // With one sound loaded, only index 0 is valid, so Play(1) is just past the end. The others try
  // a NaN or negative gain and a zero or infinite pitch.
  for (MixerCommand bad : {Play(-1), Play(1), Play(0, NAN), Play(0, -1), Play(0, 1, 0), Play(0, 1, INFINITY)})
    mixer.Post(bad);
  // This render also takes the six bad commands off the queue; otherwise they would use up places
  // in the count below.
  EXPECT_TRUE(Silent(Render(mixer, 200)));
  EXPECT_EQ(mixer.startsOf(0), 0);
  int accepted = 0;
  while (mixer.Post(Play(0)) && accepted < 10000) ++accepted;
  EXPECT_EQ(accepted, 256) << "the queue holds a fixed number of commands";
  // A single frame is enough, because commands are taken off the queue per render call and not per
  // sample.
  Render(mixer, 1);
  EXPECT_TRUE(mixer.Post(Play(0))) << "rendering empties it";
}
