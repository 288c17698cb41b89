// The game screen's size in pixels (540×960 unless --width/--height say otherwise).
// Set by the display when it is made; read by cameras, canvases and the GUI pass.
// The safe insets are the screen's edges hidden by a phone's notch or rounded corners
// (pixels; zero on the desktop): the 3D view fills the screen, the canvases keep inside.
#pragma once

namespace engine {

struct Screen {
  static inline int width = 540;
  static inline int height = 960;
  static inline int safeLeft = 0, safeRight = 0, safeTop = 0, safeBottom = 0;
};

}  // namespace engine
