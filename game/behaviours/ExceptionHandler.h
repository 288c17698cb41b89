// ExceptionHandler: the on-device error overlay. Errors and exceptions logged outside
// the development editor show, with their stack trace, as a word-wrapped label across
// the top of the screen that fades out over `time` seconds; a newer error replaces it.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Gui.h"
#include "game/core/MB.h"

class ExceptionHandler : public MB {
 public:
  engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 1, 1, 0);  // opacity over the fade
  engine::Color foregroundColor{1, 0, 0, 1};
  engine::Color backgroundColor{1, 1, 1, 1};
  int fontSize = 30;
  float time = 3;  // seconds

  void Awake() override;
  // A world torn down without OnDisable must not leave the log listener behind.
  ~ExceptionHandler() override { ExceptionHandler::OnDisable(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnGUI() override;

  void HandleLog(std::string_view logStr, std::string_view stackTrace, engine::LogKind type);

  const std::string& text() const { return error; }
  float opacity() const { return t; }
  const engine::GuiStyle& labelStyle() const { return style; }

  // A texture of the size filled with one colour.
  static std::shared_ptr<engine::Texture2D> FillTexture(int width, int height, engine::Color c);

 private:
  float dt = 0;
  float t = 0;
  std::string error;
  engine::GuiStyle style;
  engine::Color backgroundFill;  // the colour the background texture holds
  int listener = -1;
};
