// Immediate-mode drawing: GUI rectangles mapped through the GUI matrix to the 2D list.
#include "engine/ui/Gui.h"

#include <cmath>

#include "engine/render/Draw2D.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

float layoutCursor = 0;

float FontSizeOf(const GuiStyle& s) { return s.fontSize > 0 ? float(s.fontSize) : 14.0f; }

// A GUI rectangle as the 2D list wants it: bottom-left origin, counter-clockwise rotation
// about its centre.
struct Placed {
  Rect rect;
  QuadOptions options;
};

Placed Place(Rect r) {
  Vec2 c = Gui::matrix.Apply(r.Center());
  Vec2 centre{c.x, Screen::height - c.y};
  Placed p;
  p.rect = Rect(centre.x - r.width / 2, centre.y - r.height / 2, r.width, r.height);
  p.options.rotation = -Gui::matrix.angle;
  p.options.pivot = centre;
  return p;
}

}  // namespace

Vec2 GuiMatrix::Apply(Vec2 p) const {
  // Clockwise on a y-down screen is the usual counter-clockwise formula in these axes.
  float c = std::cos(angle * kDeg2Rad), s = std::sin(angle * kDeg2Rad);
  return Vec2{p.x * c - p.y * s, p.x * s + p.y * c} + translation;
}

GuiMatrix operator*(const GuiMatrix& outer, const GuiMatrix& inner) {
  GuiMatrix m;
  m.angle = outer.angle + inner.angle;
  GuiMatrix rotateOnly{outer.angle, {}};
  m.translation = rotateOnly.Apply(inner.translation) + outer.translation;
  return m;
}

Vec2 GuiStyle::CalcSize(std::string_view text) const { return MeasureText(text, FontSizeOf(*this), richText); }

float GuiStyle::CalcHeight(std::string_view text, float width) const {
  return MeasureText(text, FontSizeOf(*this), richText, wordWrap ? width : 0).y;
}

namespace Gui {

void DrawTexture(Rect rect, const std::shared_ptr<Texture2D>& texture) {
  if (!texture) return;
  Placed p = Place(rect);
  Draw2D::Quad(p.rect, color, texture, p.options);
}

void Label(Rect rect, std::string_view text, const GuiStyle& style) {
  if (style.background) {
    Placed bg = Place(rect);
    Draw2D::Quad(bg.rect, color, style.background, bg.options);
  }
  if (text.empty()) return;
  Rect box = rect;
  box.x += style.contentOffset.x;
  box.y += style.contentOffset.y;
  Placed p = Place(box);
  TextStyle ts;
  ts.fontSize = FontSizeOf(style);
  ts.alignment = static_cast<TextAlign>(static_cast<int>(style.alignment));
  ts.richText = style.richText;
  ts.wordWrap = style.wordWrap;
  ts.color = style.textColor * color;
  Draw2D::Text(text, p.rect, ts, p.options, style.font.get());
}

void RotateAroundPivot(float angle, Vec2 pivot) {
  // Applied after the matrix in force: move the pivot to the origin, rotate, move back.
  GuiMatrix toOrigin{0, -pivot};
  GuiMatrix rotate{angle, {}};
  GuiMatrix back{0, pivot};
  matrix = (back * (rotate * toOrigin)) * matrix;
}

void BeginPass() {
  color = Color::White();
  matrix = GuiMatrix::Identity();
  layoutCursor = 0;
}

}  // namespace Gui

namespace GuiLayout {

void Label(std::string_view text, const GuiStyle& style) {
  float width = float(Screen::width);
  float height = style.CalcHeight(text, width);
  Gui::Label(Rect(0, layoutCursor, width, height), text, style);
  layoutCursor += height;
}

}  // namespace GuiLayout

}  // namespace engine
