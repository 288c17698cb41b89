// The browser canvas (emscripten): SDL2 with an OpenGL ES 3.0 (WebGL2) context. The game
// screen is the canvas at the device's pixel density, filling the page's stage (the
// viewport within its safe-area insets, web/index.html), and follows its resizes.
// Touches and the mouse feed the pointer; an edited text field shows the page's hidden
// input, whose typing the page queues for us (Module.takeTypedText).
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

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

constexpr const char* kStage = "#stage";  // the element whose size the canvas takes

// The stage's size in CSS pixels (at least 1×1).
void StageSize(int& w, int& h) {
  double cw = 0, ch = 0;
  emscripten_get_element_css_size(kStage, &cw, &ch);
  w = std::max(1, int(std::lround(cw)));
  h = std::max(1, int(std::lround(ch)));
}

// Typing queued by the page since the last call: text, '\b' for Backspace, '\n' for Enter.
std::string TakeTypedText() {
  char* text = reinterpret_cast<char*>(EM_ASM_INT({
    var t = Module.takeTypedText ? Module.takeTypedText() : "";
    return t.length ? allocateUTF8(t) : 0;
  }));
  if (!text) return {};
  std::string out(text);
  std::free(text);
  return out;
}

class WebDisplay final : public Display {
 public:
  explicit WebDisplay(DisplayOptions options) : Display(std::move(options)) {}
  ~WebDisplay() override {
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
      Log::Error(std::string("cannot start SDL in the page: ") + SDL_GetError());
      return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    int w = 1, h = 1;
    StageSize(w, h);
    window_ = SDL_CreateWindow(options_.title.c_str(), 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      Log::Error(std::string("cannot use the page's canvas: ") + SDL_GetError());
      return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
      Log::Error(std::string("this browser has no WebGL2: ") + SDL_GetError());
      return false;
    }
    gl::NoteContextMade();
    frame_ = std::make_unique<gl::FrameTarget>();
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, &WebDisplay::OnResize);
    ApplySize();
    return true;
  }

  bool PollEvents() override {
    if (resized_) {
      resized_ = false;
      int w = 1, h = 1;
      StageSize(w, h);
      SDL_SetWindowSize(window_, w, h);
      ApplySize();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    FollowTextEntry();
    return true;  // a page is closed, never quit
  }

  bool BeginRender() override {
    if (!frame_->Ensure(width(), height())) return false;
    frame_->Bind();
    return true;
  }

  void Present() override {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, width(), height());
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->framebuffer());
    glBlitFramebuffer(0, 0, width(), height(), 0, 0, width(), height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(window_);
  }

  std::vector<uint8_t> ReadFrame() override { return frame_->ReadPixels(); }
  bool isHeadless() const override { return false; }

 private:
  static EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* self) {
    static_cast<WebDisplay*>(self)->resized_ = true;
    return EM_FALSE;
  }

  // The game screen is the canvas's drawable: CSS size times the pixel ratio.
  void ApplySize() {
    int dw = 1, dh = 1;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    options_.width = std::max(dw, 1);
    options_.height = std::max(dh, 1);
    Input::SetScreenSize(width(), height());
    Screen::width = width();
    Screen::height = height();
  }

  // Canvas CSS pixels (top left) to game pixels (bottom left), clamped to the screen.
  void FeedPointerAt(PointerEvent kind, float cssX, float cssY) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    float gx = cssX * width() / std::max(ww, 1), gy = height() - cssY * height() / std::max(wh, 1);
    Input::FeedPointer(kind, Clamp(gx, 0.0f, float(width())), Clamp(gy, 0.0f, float(height())));
  }

  void HandleEvent(const SDL_Event& e) {
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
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
        if (std::optional<PointerEvent> kind = fingers_.Track(e.tfinger, e.type)) {
          int ww = 1, wh = 1;
          SDL_GetWindowSize(window_, &ww, &wh);
          FeedPointerAt(*kind, e.tfinger.x * ww, e.tfinger.y * wh);
        }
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

  // Shows the page's input (and so the phone's keyboard) while a field is edited, and
  // forwards what is typed into it.
  void FollowTextEntry() {
    bool wanted = Input::textEntryWanted();
    if (wanted != textShown_) {
      textShown_ = wanted;
      EM_ASM(
          {
            if (Module.setTextEntry) Module.setTextEntry(!!$0);
          },
          wanted);
    }
    for (char c : TakeTypedText()) {
      if (c == '\b' || c == '\n') {
        Key key = c == '\b' ? Key::Backspace : Key::Enter;
        Input::FeedKey(key, true);
        Input::FeedKey(key, false);
      } else {
        Input::FeedText(std::string_view(&c, 1));
      }
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<gl::FrameTarget> frame_;
  FingerTracker fingers_;
  bool resized_ = false;
  bool textShown_ = false;
};

}  // namespace

std::unique_ptr<Display> CreateWindowDisplay(const DisplayOptions& options) {
  auto display = std::make_unique<WebDisplay>(options);
  if (!display->Open()) return nullptr;
  return display;
}

// A page always has its canvas: there is no headless run in the browser.
std::unique_ptr<Display> CreateHeadlessDisplay(const DisplayOptions&) {
  Log::Error("the web build has no headless mode");
  return nullptr;
}

}  // namespace engine
