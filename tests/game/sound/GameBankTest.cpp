// The game's synthesised bank as content: every cue and instrument is there, short,
// click-free at both ends and under 0.9; twenty of its effects at once, over the
// music, stay within full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/audio/GameSounds.h"
#include "engine/audio/Mixer.h"

using namespace engine;

TEST(GameBank, EverySoundIsShortQuietEnoughAndStartsAndEndsNearSilence) {
  const SoundBank bank = MakeGameSounds();
  ASSERT_EQ(bank.size(), size_t(Instrument::Count));
  for (size_t i = 0; i < bank.size(); ++i) {
    const std::vector<float>& s = bank[i].samples;
    ASSERT_FALSE(s.empty()) << "sound " << i;
    float peak = 0;
    for (float x : s) peak = std::max(peak, std::fabs(x));
    EXPECT_LE(peak, 0.9f) << "sound " << i;
    EXPECT_GT(peak, 0.1f) << "sound " << i;
    EXPECT_LT(s.size(), size_t(2 * kAudioSampleRate)) << "sound " << i;
    EXPECT_LT(std::fabs(s.front()), 0.01f) << "sound " << i << " starts on a click";
    EXPECT_LT(std::fabs(s.back()), 0.01f) << "sound " << i << " ends on a click";
  }
}

TEST(GameBank, TwentyEffectsAtOnceOverTheMusicStayWithinFullScale) {
  Mixer mixer(MakeGameSounds(), MakeGameMusic());
  for (int i = 0; i < 20; ++i) {
    MixerCommand c;
    c.sound = i % int(Sfx::Count);
    mixer.Post(c);
  }
  std::vector<float> out(3 * kAudioSampleRate);
  mixer.Render(out.data(), int(out.size()));
  float peak = 0;
  for (float x : out) peak = std::max(peak, std::fabs(x));
  EXPECT_LE(peak, 1.0f);
  EXPECT_GT(peak, 0.5f);
}
