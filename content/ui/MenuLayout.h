// Where the start menu's card and play button stand on the 540 × 960 reference screen
// (pixels from the bottom left), shared by the menu's builder and the window test.
#pragma once
#include "engine/math/Vector.h"

namespace ui {

inline constexpr float kMenuCardCentreY = 200;
inline constexpr engine::Vec2 kMenuCardSize{460, 320};
inline constexpr float kPlayButtonAboveCardBottom = 122;
inline constexpr engine::Vec2 kPlayButtonCentre{270,
                                                kMenuCardCentreY - kMenuCardSize.y / 2 + kPlayButtonAboveCardBottom};

}  // namespace ui
