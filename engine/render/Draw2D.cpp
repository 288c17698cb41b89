// The screen-space command list: quads rotated on the CPU, merged into batches.
#include "engine/render/Draw2D.h"

#include <cmath>

namespace engine {

namespace {

// Collects screen-space quads in one shared list, read through List() and emptied by Clear(). Quad
// and Text each build corners with matching uvs and hand them to Push, which rotates them, appends
// four vertices and extends or opens a batch.
DrawList2D& L() {
  static DrawList2D list;
  return list;
}

void Push(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color, const std::shared_ptr<Texture2D>& texture,
          const QuadOptions& o) {
  DrawList2D& l = L();
  const auto& tex = texture ? texture : Texture2D::White();
  // Only the last batch may grow, since joining an earlier one would change which quad covers
  // which. Textures A, A, B, A under one clip give batches of 8, 4 and 4 vertices.
  if (l.batches.empty() || l.batches.back().texture != tex || !(l.batches.back().clip == o.clip))
    l.batches.push_back({tex, o.clip, l.vertices.size(), 0});
  float c = 1, s = 0;
  if (o.rotation != 0) {
    c = std::cos(o.rotation * kDeg2Rad);
    s = std::sin(o.rotation * kDeg2Rad);
  }
  Color32 c32 = ToColor32(color);
  for (int i = 0; i < 4; ++i) {
    Vec2 p = corners[i] - o.pivot;
    // At 90 degrees c is 0 and s is 1, so an offset of (10, 0) from the pivot becomes (0, 10).
    Vec2 r{p.x * c - p.y * s, p.x * s + p.y * c};
    l.vertices.push_back({r + o.pivot, uvs[i], c32});
  }
  l.batches.back().vertexCount += 4;
}

}  // namespace

namespace Draw2D {

void Quad(Rect r, Color color, const std::shared_ptr<Texture2D>& texture, const QuadOptions& o) {
  const Vec2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
  const Rect& u = o.uv;
  const Vec2 uvs[4] = {{u.xMin(), u.yMin()}, {u.xMax(), u.yMin()}, {u.xMax(), u.yMax()}, {u.xMin(), u.yMax()}};
  Push(corners, uvs, color, texture, o);
}

void Text(std::string_view text, Rect box, const TextStyle& style, const QuadOptions& o, const Font* font) {
  if (!font) font = Font::Default().get();
  // Font::Default has already logged why there is no font, so the text is dropped quietly.
  if (!font) return;
  TextLayout layout = LayoutText(text, style, box, font);
  for (const GlyphQuad& q : layout.quads) {
    const Vec2 corners[4] = {{q.min.x, q.min.y}, {q.max.x, q.min.y}, {q.max.x, q.max.y}, {q.min.x, q.max.y}};
    const Vec2 uvs[4] = {
        {q.uvMin.x, q.uvMin.y}, {q.uvMax.x, q.uvMin.y}, {q.uvMax.x, q.uvMax.y}, {q.uvMin.x, q.uvMax.y}};
    // Every glyph turns about the same pivot, so the run rotates as one block.
    Push(corners, uvs, q.color, font->atlas(), o);
  }
}

const DrawList2D& List() { return L(); }

void Clear() {
  L().vertices.clear();
  L().batches.clear();
}

}  // namespace Draw2D

}  // namespace engine
