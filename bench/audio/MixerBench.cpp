// The cost of building the game's sounds and of following the switches each frame; the mixer's cost per 1/60 s frame
// (800 samples, what the device's callback asks for about every 17 ms) with 16 effect voices playing, with and without
// the game's music on top, and the allocations the callback makes: counted at malloc, in the render call itself and on
// SDL's real audio thread (its "disk" driver writing to /dev/null).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "bench/audio/MallocCount.h"
#include "content/audio/GameSounds.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/Synth.h"
#include "engine/platform/AudioDevice.h"
#include "engine/services/DefaultServices.h"
#include "game/core/GameController.h"
#include "game/core/GameSound.h"

using namespace engine;

namespace {

constexpr int kFrame = kAudioSampleRate / 60;
constexpr int kVoices = 16;

struct TempDirectory {
  std::filesystem::path path;
  TempDirectory() {
    std::string pattern = "/tmp/marketroad-bench-XXXXXX";
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

// Sixteen long notes, each at its own pitch so every voice interpolates.
void StartVoices(Mixer& mixer) {
  for (int v = 0; v < kVoices; ++v) {
    MixerCommand c;
    c.sound = 0;
    c.gain = 0.3f;
    c.pitch = 0.7f + 0.05f * v;
    mixer.Post(c);
  }
}

SoundBank LongNoteAndGameSounds() {
  SoundBank bank = MakeGameSounds();
  bank[0] = synth::MakeSound({{synth::Wave::Triangle, 0, 20, 440, 0, 0.5f, 0.01f, 0, {0.3f}}});
  return bank;
}

void MixFrames(benchmark::State& state, bool withMusic) {
  Mixer mixer(LongNoteAndGameSounds(), withMusic ? MakeGameMusic() : MusicLoop{});
  std::vector<float> out(kFrame);
  StartVoices(mixer);
  mixer.Render(out.data(), kFrame);
  long before = bench::mallocs.load();
  int frames = 0;
  for (auto _ : state) {
    if (++frames == 60 * 12) {  // the notes last over 14 s at the lowest pitch: start them again
      state.PauseTiming();
      StartVoices(mixer);
      frames = 0;
      state.ResumeTiming();
    }
    mixer.Render(out.data(), kFrame);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(double(bench::mallocs.load() - before) / double(state.iterations()));
}

void BM_Mix16Voices(benchmark::State& state) { MixFrames(state, false); }
void BM_Mix16VoicesAndMusic(benchmark::State& state) { MixFrames(state, true); }
BENCHMARK(BM_Mix16Voices);
BENCHMARK(BM_Mix16VoicesAndMusic);

// What the window mode pays once at start-up, after its first frame: the bank and the loop.
void BM_BuildGameSounds(benchmark::State& state) {
  size_t samples = 0;
  for (auto _ : state) {
    Mixer mixer(MakeGameSounds(), MakeGameMusic());
    samples = 0;
    for (const Sound& s : mixer.bank()) samples += s.samples.size();
    benchmark::DoNotOptimize(samples);
  }
  state.counters["bank_samples"] = double(samples);
}
BENCHMARK(BM_BuildGameSounds)->Unit(benchmark::kMillisecond);

// What following the switches costs a window-mode frame: in the menu (state 0) two
// reads of the SQLite store; in a run (state 1) only the pause test.
void BM_FollowSoundSettings(benchmark::State& state) {
  TempDirectory dir;
  ServiceSet set = MakeDefaultServices(dir.path);
  auto mixer = std::make_shared<Mixer>(SoundBank{}, MusicLoop{});
  set.audio = std::make_unique<MixerAudio>(mixer);
  Services::Use(std::move(set));
  Services::Prefs().SetInt(kIsSoundKey, 1);
  FollowSoundSettings();
  GameController::State = GameState(state.range(0));
  long before = bench::mallocs.load();
  for (auto _ : state) FollowSoundSettings();
  state.counters["allocs/frame"] =
      benchmark::Counter(double(bench::mallocs.load() - before) / double(state.iterations()));
  Services::Use(ServiceSet{});
}
BENCHMARK(BM_FollowSoundSettings)->ArgName("state")->Arg(int(GameState::Starting))->Arg(int(GameState::Playing));

// The real device for two seconds: allocations on every thread but this one (SDL's
// audio thread, its callback and the mixer in it) once the device is running.
void BM_DeviceCallbackAllocations(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  for (auto _ : state) {
    auto mixer = std::make_shared<Mixer>(LongNoteAndGameSounds(), MakeGameMusic());
    StartVoices(*mixer);
    auto device = OpenAudioDevice(mixer);
    if (!device) {
      state.SkipWithError("no SDL audio device");
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // running
    const uint64_t framesBefore = mixer->renderedFrames();
    const long all = bench::mallocs.load(), mine = bench::threadMallocs;
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const long others = (bench::mallocs.load() - all) - (bench::threadMallocs - mine);
    state.counters["audio_thread_allocs"] = double(others);
    state.counters["samples_rendered"] = double(mixer->renderedFrames() - framesBefore);
  }
}
BENCHMARK(BM_DeviceCallbackAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
