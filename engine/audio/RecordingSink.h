// A sink that pulls the mixer in the frame loop instead of a sound device: each
// Pull(seconds) renders that much time (fractions of a sample carried over), so a
// headless run at 1/60 s a frame records 800 samples a frame. Tests read the block;
// a recording run appends every block to a file of raw 32-bit float samples.
#pragma once
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine {

class RecordingSink {
 public:
  explicit RecordingSink(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}
  // The samples of the next `seconds`; valid until the next Pull.
  std::span<const float> Pull(float seconds);

 private:
  std::shared_ptr<Mixer> mixer_;
  std::vector<float> block_;
  double carry_ = 0;
};

// Appends blocks to a raw file (native-endian float, mono, kAudioSampleRate).
class RawSampleFile {
 public:
  // Null, with a log line, when the file cannot be written.
  static std::unique_ptr<RawSampleFile> Create(const std::string& path);
  ~RawSampleFile();
  void Append(std::span<const float> samples);

 private:
  explicit RawSampleFile(std::FILE* file) : file_(file) {}
  std::FILE* file_;
  bool failed_ = false;
};

}  // namespace engine
