// Frame-sized pulls of the recording sink, the raw file it feeds, and the synthesis
// of a tone (its pitch and its click-free end).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/audio/RecordingSink.h"
#include "engine/audio/Synth.h"
#include "tests/support/TempDir.h"

using namespace engine;

// Renders sound in time slices and checks sample counts, file contents and waveform. A sink pulls
// from a mixer it shares with the test, so both tallies can be compared; a raw file is written,
// closed and read back; a generated tone is examined sample by sample.
TEST(RecordingSink, PullsFrameSizedBlocksCarryingTheFractions) {
  auto mixer = std::make_shared<Mixer>(SoundBank{}, MusicLoop{});
  RecordingSink sink(mixer);
  EXPECT_EQ(sink.Pull(1.0f / 60).size(), 800u);
  size_t total = 0;
  for (int i = 0; i < 7; ++i) total += sink.Pull(1.0f / 7).size();
  // 48000 / 7 is 6857.14, so each pull leaves a fraction of a sample to settle.
  EXPECT_NEAR(double(total), kAudioSampleRate, 1);
  EXPECT_EQ(mixer->renderedFrames(), 800 + total);
}

TEST(RecordingSink, TheRawFileHoldsEverySample) {
  TempDir dir;
  const std::string path = (dir.path() / "run.f32").string();
  {
    auto file = RawSampleFile::Create(path);
    ASSERT_TRUE(file);
    const float block[3] = {0.25f, -0.5f, 1};
    file->Append(block);
    file->Append(block);
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<float> back(6);
  in.read(reinterpret_cast<char*>(back.data()), 6 * sizeof(float));
  EXPECT_EQ(back, (std::vector<float>{0.25f, -0.5f, 1, 0.25f, -0.5f, 1}));
  EXPECT_EQ(RawSampleFile::Create((dir.path() / "missing" / "x.f32").string()), nullptr);
}

TEST(Synth, AToneHasItsPitchAndEndsWithoutAClick) {
  Sound s = synth::MakeSound({{synth::Wave::Sine, 0, 0.5f, 440, 0, 0.5f, 0.01f, 0.2f, {}}});
  ASSERT_EQ(s.samples.size(), size_t(kAudioSampleRate / 2));
  int rises = 0;
  // Each cycle crosses zero upwards once, so 440 Hz over 0.5 s gives about 220. The opening zero
  // has no negative sample before it and is not counted.
  for (size_t i = 1; i < s.samples.size(); ++i) rises += s.samples[i - 1] < 0 && s.samples[i] >= 0;
  EXPECT_NEAR(rises, 220, 2) << "440 Hz over half a second";
  EXPECT_EQ(s.samples.front(), 0.0f) << "the attack starts from silence";
  EXPECT_LT(std::fabs(s.samples.back()), 1e-3f) << "the end fades out";
}
