// Rectangular layout of a widget inside its parent's rectangle. Units are canvas units
// (screen pixels divided by the canvas's scale), y up, in the parent's local space.
// The rules, applied from the canvas down every time the canvas is laid out:
//   anchor box   = parent rect min + parent size × anchorMin ... × anchorMax
//   size         = anchor box size + sizeDelta
//   pivot point  = anchor box min + anchor box size × pivot + anchoredPosition
//   own rect     = (−pivot × size, size), in the widget's own local space
// The pivot point becomes the entity's local position (x, y; z is left alone), so the
// Transform places, rotates and scales the widget and InverseTransformPoint of a canvas
// point gives coordinates relative to the pivot. Equal anchors keep the size fixed;
// anchors 0 and 1 stretch with the parent. If game code moves the entity's local
// position directly (and leaves anchoredPosition alone), the next layout adopts the
// move into anchoredPosition; if both changed, anchoredPosition wins; a widget placed
// by local position before its first layout (anchoredPosition still zero) keeps that
// place. An entity without
// a RectTransform under a canvas passes its parent's rectangle through unchanged.
#pragma once
#include "engine/math/Mat4.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 anchoredPosition;

  // The rectangle from the last layout, in its own local space (relative to the pivot).
  Rect rect() const { return rect_; }
  // Lays this widget out in a parent rectangle (the parent's own local space): sets
  // rect() and the entity's local position by the rules above.
  void LayOut(Rect parentRect);
  // The four corners of rect() in world space: lower left, upper left, upper right,
  // lower right.
  void GetWorldCorners(Vec3 (&corners)[4]) const;
  // Whether a world point (z ignored) falls inside rect() seen from this widget.
  bool ContainsWorldPoint(Vec3 point) const;

  // Placement shortcuts for content code.
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  void Stretch(float inset = 0);  // anchors 0 and 1, sizeDelta −2 × inset, centred

 private:
  Rect rect_;
  Vec2 writtenLocal_;     // the local x, y the last layout wrote
  Vec2 writtenAnchored_;  // anchoredPosition at that time
  bool laidOut_ = false;
};

// The rectangle the pure layout rules give (no entity involved), and the pivot point.
struct RectLayout {
  Rect rect;  // own local space
  Vec2 pivotInParent;
};
RectLayout ComputeRectLayout(Rect parentRect, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta,
                             Vec2 anchoredPosition);

// Lays out every RectTransform below `root` (not root itself) from root's rectangle;
// with `activeOnly`, only those whose entity and everything up to root are active.
void LayOutChildren(Transform& root, Rect rootRect, bool activeOnly = false);

}  // namespace engine
