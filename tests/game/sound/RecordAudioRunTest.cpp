// --record-audio on the built game: a headless run writes 800 samples a frame of the
// menu's music to the file; a file that cannot be written is one error line and a
// silent run that still ends well.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/support/ShellRun.h"
#include "tests/support/TempDir.h"

namespace {

TEST(RecordAudioRun, AHeadlessRunRecordsEveryFrameOfItsSound) {
  TempDir dir;
  const std::string file = (dir.path() / "run.f32").string();
  ShellResult run =
      RunShell(GameCommand("--headless --seed 1 --frames 120 --data-dir " + Quoted((dir.path() / "data").string()) +
                           " --record-audio " + Quoted(file) + " 2>&1"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(std::filesystem::file_size(file), 120u * 800 * sizeof(float));
  std::vector<float> samples(120 * 800);
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(float));
  float peak = 0;
  for (float x : samples) peak = std::max(peak, std::abs(x));
  EXPECT_GT(peak, 0.01f) << "the music plays from the start";
  EXPECT_LE(peak, 0.9f);
}

TEST(RecordAudioRun, AnUnwritableRecordingIsReportedAndTheRunGoesOn) {
  TempDir dir;
  ShellResult run =
      RunShell(GameCommand("--headless --seed 1 --frames 30 --data-dir " + Quoted((dir.path() / "data").string()) +
                           " --record-audio " + Quoted((dir.path() / "no" / "such" / "dir.f32").string()) + " 2>&1"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("cannot write the sound recording"), std::string::npos) << run.output;
}

}  // namespace
