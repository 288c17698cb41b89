// The level demo's painted atlas: a small texture made in code holding two levels, each
// a rectangle outlined in the border colour on the empty colour, cells painted inside.
#pragma once
#include <memory>

#include "engine/render/Texture2D.h"

namespace toolkit_demo {

// Level 1 is 12 × 16 cells (walls, floor, a pond, four coloured pads); level 2, to its
// right, is a small 6 × 6 room.
inline constexpr int kLevel1Width = 12;
inline constexpr int kLevel1Height = 16;

std::shared_ptr<engine::Texture2D> PaintLevelAtlas();

}  // namespace toolkit_demo
