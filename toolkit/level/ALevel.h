// The facade A's texture level reader: levels painted as bordered rectangles in an
// atlas, their pixels turned into body and corner tiles, and two sprite helpers.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "toolkit/level/LevelTile.h"

namespace A {

// Pixel lists are in texture order (rows from the bottom, each left to right); grid
// coordinates count y from the top row down, so (x, y) is stored at this index.
inline int TexGetIdx(int x, int y, int w, int h) { return x + (h - 1 - y) * w; }

// The run of (x, y)'s colour to the right (width) and downward (height), each up to
// the edge and counting (x, y) itself. (0, 0), with a warning, for a point outside
// the grid or a list shorter than w * h.
engine::Vec2i TexGetRectSize(int x, int y, int w, int h, const std::vector<engine::Color>& colors);

// The pixels inside the level-th rectangle outlined in borderCol (from 1, in reading
// order: left to right along a band, bands top to bottom), and its inner size. No
// such rectangle: size (0, 0) and no list.
std::optional<std::vector<engine::Color>> TexGetLevelColors(const engine::Texture2D& tex, engine::Color borderCol,
                                                            int level, engine::Vec2i& size);

// A tile for every cell that is filled (not emptyCol) or needs a corner piece, rows
// top to bottom, each left to right. isCorner chooses the convex-corner rule set.
// A list shorter than size.x * size.y is reported and gives no tiles.
std::vector<LevelTile> TexGetTiles(const std::vector<engine::Color>& colors, engine::Vec2i size, engine::Color emptyCol,
                                   bool isCorner);

// The texture a sprite shows; none for no sprite.
std::shared_ptr<engine::Texture2D> SprTex(const std::shared_ptr<engine::Sprite>& spr);
// A sprite of the whole texture, pivot at its centre; none (with a warning) for no texture.
std::shared_ptr<engine::Sprite> TexSpr(const std::shared_ptr<engine::Texture2D>& tex);

}  // namespace A
