// The error overlay: listening to the log, fading the label, drawing it.
#include "game/behaviours/ExceptionHandler.h"

#include "engine/math/Scalar.h"
#include "game/devpanel/DevHost.h"

using namespace engine;

// Keeps the latest logged error as text and drives its fade from one clock, dt. While enabled, a
// log listener feeds HandleLog, which stores the text and zeroes dt; Update then advances dt and
// turns it into the opacity that scales both colours, and OnGUI draws the label.
std::shared_ptr<Texture2D> ExceptionHandler::FillTexture(int width, int height, Color c) {
  auto tex = std::make_shared<Texture2D>(width, height);
  std::vector<Color> pixels(size_t(tex->width()) * size_t(tex->height()), c);
  tex->SetPixels(pixels);
  tex->Apply();
  return tex;
}

void ExceptionHandler::Awake() {
  // Starts the clock at its end, where the default curve is 0, so nothing shows before the first
  // error.
  dt = time;
  style.wordWrap = true;
}

void ExceptionHandler::OnEnable() {
  listener = Log::AddListener([this](std::string_view message, std::string_view stackTrace, LogKind kind) {
    HandleLog(message, stackTrace, kind);
  });
}

void ExceptionHandler::OnDisable() {
  // The destructor calls this again after a normal disable; -1 marks the listener as already
  // removed.
  if (listener >= 0) Log::RemoveListener(listener);
  listener = -1;
}

void ExceptionHandler::HandleLog(std::string_view logStr, std::string_view stackTrace, LogKind type) {
  if (type != LogKind::Error && type != LogKind::Exception) return;
  if (DevHost::isEditor) return;
  const char* kind = type == LogKind::Error ? "Error" : "Exception";
  error = std::string(kind) + ": " + std::string(logStr) + "\n" + std::string(stackTrace);
  dt = 0;
}

// The background is one 1×1 texture, rewritten only when its colour changes.
void ExceptionHandler::Update() {
  dt = Clamp(dt + DT(), 0.0f, time);
  // With time 3, a dt of 1.5 samples the curve at 0.5; a time of zero samples its end instead of
  // dividing by zero.
  t = curve.Evaluate(time > 0 ? dt / time : 1);
  style.fontSize = fontSize;
  style.textColor = foregroundColor;
  style.textColor.a *= t;
  Color fill = backgroundColor;
  fill.a *= t;
  if (!style.background) {
    style.background = FillTexture(1, 1, fill);
  } else if (!(fill == backgroundFill)) {
    style.background->SetPixel(0, 0, fill);
    style.background->Apply();
  }
  backgroundFill = fill;
}

void ExceptionHandler::OnGUI() { GuiLayout::Label(error, style); }
