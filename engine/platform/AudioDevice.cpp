// SDL2 audio: a mono float device at the mixer's rate (SDL converts if the hardware
// differs), a callback that only calls Mixer::Render, and an event watch that turns
// the output off while the window is hidden.
#include "engine/platform/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

class SdlAudioDevice final : public AudioDevice {
 public:
  explicit SdlAudioDevice(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

  ~SdlAudioDevice() override {
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_DelEventWatch(&WatchWindow, this);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Info(std::string("no sound: ") + SDL_GetError());
      return false;
    }
    started_ = true;
    SDL_AudioSpec want{};
    want.freq = kAudioSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
#ifdef __EMSCRIPTEN__
    want.samples = 2048;  // the page's one thread also runs the frames: a longer buffer rides out a slow one
#else
    want.samples = 1024;  // about 21 ms a callback
#endif
    want.callback = &Fill;
    want.userdata = this;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (!device_) {
      Log::Info(std::string("no sound device: ") + SDL_GetError());
      return false;
    }
    SDL_AddEventWatch(&WatchWindow, this);
    SDL_PauseAudioDevice(device_, 0);
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info(std::string("sound: ") + (driver ? driver : "?") + " at " + std::to_string(got.freq) + " Hz");
    return true;
  }

 private:
  // The audio thread: the mixer or, while hidden, silence (the mixer then waits).
  static void SDLCALL Fill(void* self, Uint8* stream, int bytes) {
    auto& device = *static_cast<SdlAudioDevice*>(self);
    float* out = reinterpret_cast<float*>(stream);
    const int frames = bytes / int(sizeof(float));
    if (device.hidden_.load(std::memory_order_relaxed))
      std::fill_n(out, frames, 0.0f);
    else
      device.mixer_->Render(out, frames);
  }

  // Runs when the event is queued, even while the frame loop is held up (a hidden
  // browser page runs no frames but still plays sound).
  static int SDLCALL WatchWindow(void* self, SDL_Event* e) {
    if (e->type != SDL_WINDOWEVENT) return 1;
    auto& hidden = static_cast<SdlAudioDevice*>(self)->hidden_;
    switch (e->window.event) {
      case SDL_WINDOWEVENT_HIDDEN:
      case SDL_WINDOWEVENT_MINIMIZED:
        hidden.store(true, std::memory_order_relaxed);
        break;
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
        hidden.store(false, std::memory_order_relaxed);
        break;
      default:
        break;
    }
    return 1;
  }

  std::shared_ptr<Mixer> mixer_;
  SDL_AudioDeviceID device_ = 0;
  bool started_ = false;
  std::atomic<bool> hidden_{false};
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice(std::shared_ptr<Mixer> mixer) {
  auto device = std::make_unique<SdlAudioDevice>(std::move(mixer));
  if (!device->Open()) return nullptr;
  return device;
}

}  // namespace engine
