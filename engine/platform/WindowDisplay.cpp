// The real window: SDL2 with an OpenGL 3.3 core context and vsync. Draws the game's
// frame scaled into the window with bars, and turns SDL events into Input.
#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/platform/GamepadInternal.h"
#include "engine/platform/SdlInput.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GL.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlFrameTarget.h"

namespace engine {

namespace {

// Shows the game's fixed-size frame in a window of whatever size, and maps pointer positions back
// through the same fit. Open must succeed before the frame loop starts, since it makes the window,
// context and frame the loop uses. Each turn then drains SDL's queue into Input, binds the
// offscreen frame for drawing, and copies it scaled to the window. Present and ToGame both compute
// the fit afresh, so drawing and input agree after a resize.
struct Letterbox {
  float x = 0, y = 0, scale = 1;  // drawable pixels, origin top left
};

class WindowDisplay final : public Display {
 public:
  explicit WindowDisplay(DisplayOptions options) : Display(std::move(options)) {}
  ~WindowDisplay() override {
    // The frame goes before the context that owns its GL objects, and pads close before their SDL
    // subsystem quits.
    frame_.reset();
    gamepads::CloseAll();
    if (context_) {
      gl::NoteContextLost();
      SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  }

  bool Open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
      Log::Error(std::string("cannot start the window system: ") + SDL_GetError());
      return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width(),
                               height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      Log::Error(std::string("cannot open the window: ") + SDL_GetError());
      return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
      Log::Error(std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError());
      return false;
    }
    // SDL_GL_CreateContext has left the new context current, which loading the functions and
    // setting the swap interval rely on.
    if (!gl::LoadGlFunctions(SDL_GL_GetProcAddress)) return false;
    gl::NoteContextMade();
    SDL_GL_SetSwapInterval(options_.vsync ? 1 : 0);
    frame_ = std::make_unique<gl::FrameTarget>();
    Input::SetScreenSize(width(), height());
    Screen::width = width();
    Screen::height = height();
    return true;
  }

  bool PollEvents() override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      // The rest of the queue is still handled; quit_ is never cleared, so later calls return
      // false too.
      if (e.type == SDL_QUIT) quit_ = true;
      HandleEvent(e);
    }
    return !quit_;
  }

  bool BeginRender() override {
    SDL_GL_MakeCurrent(window_, context_);
    if (!frame_->Ensure(width(), height())) return false;
    frame_->Bind();
    return true;
  }

  void Present() override {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    Letterbox box = Fit(dw, dh);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, dw, dh);
    // A scissor left on by the game's drawing would clip both the clear and the blit.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->framebuffer());
    // Fit measures from the top but GL from the bottom, so y is flipped.
    int x0 = int(box.x), y0 = int(dh - box.y - height() * box.scale);
    glBlitFramebuffer(0, 0, width(), height(), x0, y0, x0 + int(width() * box.scale), y0 + int(height() * box.scale),
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SDL_GL_SwapWindow(window_);
  }

  std::vector<uint8_t> ReadFrame() override { return frame_->ReadPixels(); }
  bool isHeadless() const override { return false; }

 private:
  Letterbox Fit(int dw, int dh) const {
    Letterbox box;
    // The smaller ratio lets the whole frame fit: 540×960 in a 1080×1080 drawable gives min(2,
    // 1.125) = 1.125, so x is (1080 - 607.5) / 2 = 236.25 and y is 0.
    box.scale = std::min(float(dw) / width(), float(dh) / height());
    box.x = (dw - width() * box.scale) * 0.5f;
    box.y = (dh - height() * box.scale) * 0.5f;
    return box;
  }

  // Window points (top left) to game pixels (bottom left), bars removed, clamped to the screen.
  Vec2 ToGame(float wx, float wy) const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    Letterbox box = Fit(dw, dh);
    // Window points become drawable pixels first, as the two differ on high-density screens. With
    // a 540×960 game and both window sizes 1080×1080, point (540, 270) gives gx = (540 - 236.25) /
    // 1.125 = 270 and gy = 960 - 240 = 720.
    float px = wx * dw / std::max(ww, 1), py = wy * dh / std::max(wh, 1);
    float gx = (px - box.x) / box.scale, gy = height() - (py - box.y) / box.scale;
    // A press on a bar lands on the nearest frame edge.
    return {Clamp(gx, 0.0f, float(width())), Clamp(gy, 0.0f, float(height()))};
  }

  void FeedPointerAt(PointerEvent kind, float wx, float wy) {
    Vec2 g = ToGame(wx, wy);
    Input::FeedPointer(kind, g.x, g.y);
  }

  void HandleEvent(const SDL_Event& e) {
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // SDL also makes mouse events from touches; fingers are fed separately, so these would
        // count twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        FeedPointerAt(e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Down : PointerEvent::Up, float(e.button.x),
                      float(e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          FeedPointerAt(PointerEvent::Move, float(e.motion.x), float(e.motion.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        HandleFinger(e.tfinger, e.type);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        FeedSdlKey(e.key);
        break;
      case SDL_TEXTINPUT:
        Input::FeedText(e.text.text);
        break;
      default:
        gamepads::HandleEvent(e);
    }
  }

  void HandleFinger(const SDL_TouchFingerEvent& f, Uint32 type) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Finger positions come as fractions of the window, 0 to 1, and become points here.
    if (std::optional<PointerEvent> kind = fingers_.Track(f, type)) FeedPointerAt(*kind, f.x * ww, f.y * wh);
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<gl::FrameTarget> frame_;
  bool quit_ = false;
  FingerTracker fingers_;
};

}  // namespace

std::unique_ptr<Display> CreateWindowDisplay(const DisplayOptions& options) {
  auto display = std::make_unique<WindowDisplay>(options);
  // Dropping the half-opened display runs its destructor, which releases what Open had made.
  if (!display->Open()) return nullptr;
  return display;
}

}  // namespace engine
