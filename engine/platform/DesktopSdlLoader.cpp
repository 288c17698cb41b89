// SDL2 opened only when the window first needs it, so a headless run maps none of the
// windowing, audio and desktop-bus libraries SDL links. Every SDL function the platform
// calls is defined here and forwards to the library's own, looked up once on first use;
// a function missing from this list fails at link time. Desktop builds only: the web
// build links SDL itself and leaves this file out (engine/CMakeLists.txt).
#include <SDL.h>
#include <dlfcn.h>

#include <string>

namespace {

struct Loaded {
  void* handle = nullptr;
  std::string error;  // why the library could not be opened
};

// The library, opened once, on first use.
const Loaded& Library() {
  static const Loaded loaded = [] {
    Loaded l;
    l.handle = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!l.handle) {
      const char* why = dlerror();
      l.error = std::string("SDL2 (libSDL2-2.0.so.0) could not be loaded: ") + (why ? why : "unknown reason");
    }
    return l;
  }();
  return loaded;
}

// The library's own function, or null when the library or the name is missing.
template <typename F>
F Resolve(const char* name) {
  void* lib = Library().handle;
  return lib ? reinterpret_cast<F>(dlsym(lib, name)) : nullptr;
}

}  // namespace

// `params` and `args` are parenthesised lists themselves, so they stand bare in the macros.
// NOLINTBEGIN(bugprone-macro-parentheses)
// A function that returns `fallback` without the library (the first call a window makes,
// SDL_InitSubSystem, then fails and SDL_GetError says why).
#define MR_SDL_FORWARD(ret, name, params, args, fallback)          \
  extern "C" ret SDLCALL name params {                             \
    static const auto real = Resolve<ret(SDLCALL*) params>(#name); \
    return real ? real args : fallback;                            \
  }
// A function without a result, doing nothing without the library.
#define MR_SDL_FORWARD_VOID(name, params, args)                     \
  extern "C" void SDLCALL name params {                             \
    static const auto real = Resolve<void(SDLCALL*) params>(#name); \
    if (real) real args;                                            \
  }
// NOLINTEND(bugprone-macro-parentheses)

MR_SDL_FORWARD(int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)
MR_SDL_FORWARD_VOID(SDL_QuitSubSystem, (Uint32 flags), (flags))
MR_SDL_FORWARD(const char*, SDL_GetError, (void), (), Library().error.c_str())
MR_SDL_FORWARD(int, SDL_PollEvent, (SDL_Event * event), (event), 0)

MR_SDL_FORWARD(SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags),
               (title, x, y, w, h, flags), nullptr)
MR_SDL_FORWARD_VOID(SDL_DestroyWindow, (SDL_Window * window), (window))
MR_SDL_FORWARD_VOID(SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))

MR_SDL_FORWARD(int, SDL_GL_SetAttribute, (SDL_GLattr attr, int value), (attr, value), -1)
MR_SDL_FORWARD(SDL_GLContext, SDL_GL_CreateContext, (SDL_Window * window), (window), nullptr)
MR_SDL_FORWARD(void*, SDL_GL_GetProcAddress, (const char* proc), (proc), nullptr)
MR_SDL_FORWARD_VOID(SDL_GL_DeleteContext, (SDL_GLContext context), (context))
MR_SDL_FORWARD(int, SDL_GL_MakeCurrent, (SDL_Window * window, SDL_GLContext context), (window, context), -1)
MR_SDL_FORWARD(int, SDL_GL_SetSwapInterval, (int interval), (interval), -1)
MR_SDL_FORWARD_VOID(SDL_GL_GetDrawableSize, (SDL_Window * window, int* w, int* h), (window, w, h))
MR_SDL_FORWARD_VOID(SDL_GL_SwapWindow, (SDL_Window * window), (window))

MR_SDL_FORWARD(SDL_GameController*, SDL_GameControllerOpen, (int joystick_index), (joystick_index), nullptr)
MR_SDL_FORWARD_VOID(SDL_GameControllerClose, (SDL_GameController * pad), (pad))
MR_SDL_FORWARD(const char*, SDL_GameControllerName, (SDL_GameController * pad), (pad), nullptr)
MR_SDL_FORWARD(SDL_Joystick*, SDL_GameControllerGetJoystick, (SDL_GameController * pad), (pad), nullptr)
MR_SDL_FORWARD(SDL_JoystickID, SDL_JoystickInstanceID, (SDL_Joystick * joystick), (joystick), -1)
MR_SDL_FORWARD(int, SDL_GameControllerRumble, (SDL_GameController * pad, Uint16 low, Uint16 high, Uint32 duration_ms),
               (pad, low, high, duration_ms), -1)

// The window mode's sound device (AudioDevice.cpp).
MR_SDL_FORWARD(SDL_AudioDeviceID, SDL_OpenAudioDevice,
               (const char* device, int iscapture, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,
                int allowed_changes),
               (device, iscapture, desired, obtained, allowed_changes), 0)
MR_SDL_FORWARD_VOID(SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))
MR_SDL_FORWARD_VOID(SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on))
MR_SDL_FORWARD(const char*, SDL_GetCurrentAudioDriver, (void), (), nullptr)
MR_SDL_FORWARD_VOID(SDL_AddEventWatch, (SDL_EventFilter filter, void* userdata), (filter, userdata))
MR_SDL_FORWARD_VOID(SDL_DelEventWatch, (SDL_EventFilter filter, void* userdata), (filter, userdata))
