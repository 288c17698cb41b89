// Rendering frame-sized blocks in the frame loop, and writing them to a raw file.
#include "engine/audio/RecordingSink.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

std::span<const float> RecordingSink::Pull(float seconds) {
  // The fraction left over goes into the next call: pulls worth 480.48 samples each give 480, 480,
  // then 481.
  const double wanted = std::max(0.0, double(seconds) * kAudioSampleRate + carry_);
  const size_t frames = size_t(std::floor(wanted));
  carry_ = wanted - double(frames);
  // The block only grows, so it may be longer than this pull; the returned span carries the real
  // count.
  if (block_.size() < frames) block_.resize(frames);
  mixer_->Render(block_.data(), int(frames));
  return {block_.data(), frames};
}

std::unique_ptr<RawSampleFile> RawSampleFile::Create(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    Log::Error("cannot write the sound recording " + path);
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot reach it.
  return std::unique_ptr<RawSampleFile>(new RawSampleFile(file));
}

RawSampleFile::~RawSampleFile() {
  // Closing flushes buffered samples, so a write error may first show here; after an earlier
  // failure it is not logged again.
  if (std::fclose(file_) != 0 && !failed_) Log::Error("the sound recording could not be completed");
}

void RawSampleFile::Append(std::span<const float> samples) {
  if (failed_ || samples.empty()) return;
  if (std::fwrite(samples.data(), sizeof(float), samples.size(), file_) != samples.size()) {
    failed_ = true;
    Log::Error("the sound recording could not be written (disk full?); recording stops");
  }
}

}  // namespace engine
