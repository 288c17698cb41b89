// Headless display: no window, no X server. An OpenGL 3.3 core context (GLES 3.0 as a
// fallback) on Mesa's surfaceless EGL platform, made on the first BeginRender.
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopEglLibrary.h"
#include "engine/platform/Display.h"
#include "engine/platform/QuitSignals.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GL.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlFrameTarget.h"

namespace engine {

namespace {

// Gives the frame loop a display without a window: the constructor only publishes the screen size
// and installs the quit signals, and EGL waits for the first BeginRender. That call makes the
// context, trying desktop GL before GLES, then binds an offscreen frame that ReadFrame later
// copies out. A failed creation is remembered in failed_. The display, context and frame are built
// in that order and torn down in reverse.
class HeadlessDisplay final : public Display {
 public:
  explicit HeadlessDisplay(DisplayOptions options) : Display(std::move(options)) {
    Input::SetScreenSize(width(), height());
    Screen::width = width();
    Screen::height = height();
    CatchQuitSignals();
  }
  ~HeadlessDisplay() override {
    // No display means CreateContext never got far enough to leave anything to release.
    if (display_ == EGL_NO_DISPLAY) return;
    if (context_ != EGL_NO_CONTEXT) {
      // GL deletes act on the current context, so this one is made current before the frame goes,
      // and released before it is destroyed.
      egl_->MakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
      frame_.reset();
      gl::NoteContextLost();
      egl_->MakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      egl_->DestroyContext(display_, context_);
    }
    egl_->Terminate(display_);
  }

  // SIGINT or SIGTERM end a headless run as closing the window ends a windowed one.
  bool PollEvents() override { return !QuitSignalled(); }

  bool BeginRender() override {
    // One failed attempt is final, so a run without GL logs its error once instead of every frame.
    if (failed_) return false;
    if (context_ == EGL_NO_CONTEXT && !CreateContext()) {
      failed_ = true;
      return false;
    }
    egl_->MakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
    if (!frame_) frame_ = std::make_unique<gl::FrameTarget>();
    // A failure here does not set failed_, so the next frame tries again.
    if (!frame_->Ensure(width(), height())) return false;
    frame_->Bind();
    return true;
  }

  void Present() override {
    if (context_ != EGL_NO_CONTEXT) glFlush();
  }

  std::vector<uint8_t> ReadFrame() override { return frame_ ? frame_->ReadPixels() : std::vector<uint8_t>{}; }
  bool isHeadless() const override { return true; }

 private:
  bool CreateContext() {
    egl_ = OpenEgl();
    if (!egl_) return false;
    display_ = egl_->GetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY || !egl_->Initialize(display_, nullptr, nullptr)) {
      Log::Error("headless rendering: cannot open the surfaceless EGL display");
      // Keeps the destructor from terminating a display that was not initialized.
      display_ = EGL_NO_DISPLAY;
      return false;
    }
    if (TryContext(EGL_OPENGL_API, EGL_OPENGL_BIT, true) || TryContext(EGL_OPENGL_ES_API, EGL_OPENGL_ES3_BIT, false))
      return true;
    Log::Error("headless rendering: no OpenGL 3.3 or GLES 3.0 context on the surfaceless EGL display");
    return false;
  }

  bool TryContext(EGLenum api, EGLint renderable, bool desktop) {
    // CreateContext makes a context for the API bound last, so binding comes first.
    if (!egl_->BindAPI(api)) return false;
    // Without a surface type EGL would ask for window-capable configs, which a surfaceless display
    // does not offer; no pbuffer is made either, as the context is current without surfaces.
    const EGLint configAttribs[] = {EGL_SURFACE_TYPE,
                                    EGL_PBUFFER_BIT,
                                    EGL_RENDERABLE_TYPE,
                                    renderable,
                                    EGL_RED_SIZE,
                                    8,
                                    EGL_GREEN_SIZE,
                                    8,
                                    EGL_BLUE_SIZE,
                                    8,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // ChooseConfig can succeed with no match, hence the test of count.
    if (!egl_->ChooseConfig(display_, configAttribs, &config, 1, &count) || count == 0) return false;
    const EGLint desktopAttribs[] = {
        EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    const EGLint esAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    context_ = egl_->CreateContext(display_, config, EGL_NO_CONTEXT, desktop ? desktopAttribs : esAttribs);
    if (context_ == EGL_NO_CONTEXT) return false;
    // Function pointers are loaded with the context current. On failure everything is undone, so
    // the GLES attempt starts from EGL_NO_CONTEXT.
    if (!egl_->MakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) || !LoadFunctions()) {
      egl_->MakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      egl_->DestroyContext(display_, context_);
      context_ = EGL_NO_CONTEXT;
      return false;
    }
    gl::NoteContextMade();
    return true;
  }

  static bool LoadFunctions() {
    return gl::LoadGlFunctions(
        [](const char* name) { return reinterpret_cast<void*>(OpenEgl()->GetProcAddress(name)); });
  }

  const EglLibrary* egl_ = nullptr;
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
  std::unique_ptr<gl::FrameTarget> frame_;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<Display> CreateHeadlessDisplay(const DisplayOptions& options) {
  return std::make_unique<HeadlessDisplay>(options);
}

}  // namespace engine
