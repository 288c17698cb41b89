// Where frames go: a real SDL2 window or a headless offscreen context. All SDL and
// context code lives behind this interface (engine/platform/). Both kinds render into
// an offscreen frame of the game's size, so their pictures are the same; the window
// then shows that frame scaled with bars, keeping the game's aspect.
//
// Per frame: Input::BeginFrame(dt); display.PollEvents(); world.Step(dt) — its render
// systems draw when BeginRender() said yes — then Present(); Capture() writes the frame.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct DisplayOptions {
  int width = 540;  // game-screen pixels
  int height = 960;
  std::string title = "Market Road";
  bool vsync = true;
};

class Display {
 public:
  virtual ~Display() = default;
  // Moves this frame's platform events into Input. False once the user asked to quit.
  virtual bool PollEvents() = 0;
  // Makes the context current (a headless display creates it on first use) and binds
  // the game's frame for drawing. False, after one log line, when no context can be made.
  virtual bool BeginRender() = 0;
  // The window shows the frame with bars and swaps; headless does nothing.
  virtual void Present() = 0;
  // The frame last drawn, RGBA8 rows from the top; empty before the first BeginRender.
  virtual std::vector<uint8_t> ReadFrame() = 0;
  virtual bool isHeadless() const = 0;
  int width() const { return options_.width; }
  int height() const { return options_.height; }

  // Writes ReadFrame() as a PNG. False, with a log line, on failure.
  bool Capture(const std::string& path);

 protected:
  explicit Display(DisplayOptions options) : options_(std::move(options)) {}
  DisplayOptions options_;
};

// A window of the game's size (resizable). Null, with a log line, when no window can be opened.
std::unique_ptr<Display> CreateWindowDisplay(const DisplayOptions& options);
// No window and no X server: an EGL context on Mesa's surfaceless platform, created
// only when BeginRender is first called.
std::unique_ptr<Display> CreateHeadlessDisplay(const DisplayOptions& options);

}  // namespace engine
