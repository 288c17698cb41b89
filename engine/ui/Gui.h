// The immediate-mode GUI that behaviours draw from OnGUI. GUI coordinates are screen
// pixels with the origin at the top left and y downward (unlike Input and the canvas,
// whose origin is the bottom left); angles are degrees, clockwise on screen. Everything
// drawn goes to the renderer's 2D list after the canvases, so it lies on top of them.
//   Gui::color: tint of everything drawn (textures, label backgrounds and text).
//   Gui::matrix: rotation and translation applied to every rectangle; save it, call
//   RotateAroundPivot, draw, and restore it.
#pragma once
#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"

namespace engine {

struct GuiStyle {
  int fontSize = 14;      // pixels; 0 reads as 14
  Vec2 contentOffset;     // moves the text inside its rectangle (x right, y down)
  bool wordWrap = false;  // wraps at the rectangle's width
  bool richText = true;   // colour tags in labels
  Color textColor = Color::White();
  std::shared_ptr<Texture2D> background;  // stretched over the label's rectangle; null: none
  TextAnchor alignment = TextAnchor::UpperLeft;
  std::shared_ptr<Font> font;  // null: the default font

  // The size a one-line (unwrapped) label of the text takes.
  Vec2 CalcSize(std::string_view text) const;
  // The height the text takes wrapped at `width` (when wordWrap; else its unwrapped height).
  float CalcHeight(std::string_view text, float width) const;
};

// A rotation about the origin followed by a translation, in GUI coordinates.
struct GuiMatrix {
  float angle = 0;  // degrees, clockwise on screen
  Vec2 translation;
  Vec2 Apply(Vec2 p) const;
  static GuiMatrix Identity() { return {}; }
};
GuiMatrix operator*(const GuiMatrix& outer, const GuiMatrix& inner);

namespace Gui {
inline Color color = Color::White();
inline GuiMatrix matrix;

void DrawTexture(Rect rect, const std::shared_ptr<Texture2D>& texture);
void Label(Rect rect, std::string_view text, const GuiStyle& style = {});
// matrix := the old matrix, then a rotation by `angle` about `pivot` (GUI pixels).
void RotateAroundPivot(float angle, Vec2 pivot);
// Resets color, matrix and the automatic layout; the canvas system calls it before OnGUI.
void BeginPass();
}  // namespace Gui

// Automatic layout: labels stacked from the top left down, the full screen width.
namespace GuiLayout {
void Label(std::string_view text, const GuiStyle& style = {});
}  // namespace GuiLayout

}  // namespace engine
