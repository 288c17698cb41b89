// Drawing the laid-out canvases through the renderer's 2D list (Draw2D): images (with
// fills), texts, shadows, selectable tints, the input field caret and the open
// drop-down list. Reads widget state only; all logic lives in the widgets and the
// event system, so none of this runs headless without a picture.
#pragma once
#include "engine/math/Mat4.h"

namespace engine {

class Canvas;
class RectTransform;

// Where a widget lands on the screen: centre and size in pixels (origin bottom left),
// rotation in degrees counter-clockwise, and pixels per canvas unit.
struct ScreenPlacement {
  Vec2 centre;
  Vec2 size;
  float rotation = 0;
  float scale = 1;
  bool visible = false;
};
ScreenPlacement PlaceOnScreen(const RectTransform& rt, const Canvas& canvas);

void DrawCanvas(Canvas& canvas);
// The open drop-down list, over every canvas.
void DrawOpenDropdown();

}  // namespace engine
