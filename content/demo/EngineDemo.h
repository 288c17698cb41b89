// The engine's own demo scene "engine-demo": lit shapes of several materials, a glass
// cube, world text, a sprite, a widget panel (button, text input, slider, toggle,
// drop-down) and an OnGUI label turned about its pivot. It is the first thing to run
// (`marketroad --scene engine-demo`) and is pictured and clicked by the test suite.
#pragma once
#include "engine/math/Color.h"

namespace demo {

inline constexpr const char* kSceneName = "engine-demo";
// The button, in screen pixels from the bottom left of the 540×960 game screen.
inline constexpr engine::Vec2 kButtonCentre{150, 320};
inline constexpr engine::Vec2 kButtonSize{220, 64};
inline constexpr engine::Color kButtonColor{0.16f, 0.68f, 0.38f, 1};
// The line the button writes to the log (stderr) on every click.
inline constexpr const char* kClickLogLine = "button clicked";
inline constexpr engine::Color kSkyColor{0.62f, 0.78f, 0.93f, 1};
inline constexpr engine::Color kGlassColor{0.1f, 0.9f, 0.8f, 0.45f};

}  // namespace demo

// Registers the scene under kSceneName; safe to call more than once.
void RegisterEngineDemo();
