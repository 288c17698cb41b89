// The game screen's size in pixels (540×960 unless --width/--height say otherwise).
// Set by the display when it is made; read by cameras, canvases and the GUI pass.
#pragma once

namespace engine {

struct Screen {
  static inline int width = 540;
  static inline int height = 960;
};

}  // namespace engine
