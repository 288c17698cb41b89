// Screen-space drawing for the canvas widgets and the GUI pass: coloured or textured
// quads and text runs, in game-screen pixels with the origin at the bottom left, y up.
// Commands are kept in the order given and drawn in that order after the 3D pass (the
// render system draws and clears the list each rendered frame; later ones cover earlier
// ones). A frame that is not rendered keeps nothing: Clear() runs either way.
//
//   Draw2D::Quad({10, 10, 100, 40}, Color::Red());
//   Draw2D::Quad(rect, Color::White(), texture, {.uv = sprite.uvRect(), .rotation = 30,
//                .pivot = rect.Center(), .clip = panelRect});
//   Draw2D::Text("<color=yellow>$12</color>", rect, style);
// Rotation is in degrees, counter-clockwise on screen, about `pivot` (pixels). A clip
// rect of zero size clips nothing; otherwise only pixels inside it are drawn.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct QuadOptions {
  Rect uv{0, 0, 1, 1};
  float rotation = 0;
  Vec2 pivot;
  Rect clip;
};

struct Vertex2D {
  Vec2 position;  // pixels
  Vec2 uv;
  Color32 color;
};

// A run of quads sharing a texture and clip (drawn with one call).
struct Batch2D {
  std::shared_ptr<Texture2D> texture;
  Rect clip;
  size_t firstVertex = 0, vertexCount = 0;  // four vertices a quad
};

struct DrawList2D {
  std::vector<Vertex2D> vertices;
  std::vector<Batch2D> batches;
};

namespace Draw2D {
// Null texture: plain colour. The texture's colour is multiplied by `color`.
void Quad(Rect rect, Color color, const std::shared_ptr<Texture2D>& texture = nullptr, const QuadOptions& options = {});
// Text laid out in `box` by the style (see TextLayout.h); the options' uv is unused.
void Text(std::string_view text, Rect box, const TextStyle& style, const QuadOptions& options = {},
          const Font* font = nullptr);
const DrawList2D& List();
void Clear();
}  // namespace Draw2D

}  // namespace engine
