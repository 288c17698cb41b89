// Layout of rectangles from anchors, pivot, size and anchored position.
#include "engine/ui/RectTransform.h"

#include "engine/scene/Entity.h"

namespace engine {

// Computes each widget's rectangle from its parent's and carries the result down the hierarchy.
// The pure rules give a rectangle around the pivot and the pivot's place in the parent; LayOut
// writes that place to the Transform and remembers it, to notice later moves made by game code.
// LayOutChildren must visit parents first, because each child reads the rectangle its parent just
// got. Corner and hit queries use the stored rectangle, so they reflect the last layout.
RectLayout ComputeRectLayout(Rect parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta,
                             Vec2 anchoredPosition) {
  Vec2 boxMin = parent.Min() + Scale(parent.Size(), anchorMin);
  Vec2 boxMax = parent.Min() + Scale(parent.Size(), anchorMax);
  Vec2 boxSize = boxMax - boxMin;
  Vec2 size = boxSize + sizeDelta;
  RectLayout out;
  out.pivotInParent = boxMin + Scale(boxSize, pivot) + anchoredPosition;
  out.rect = Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
  return out;
}

void RectTransform::LayOut(Rect parentRect) {
  Transform& t = transform();
  Vec3 local = t.localPosition();
  Vec2 localXY{local.x, local.y};
  // Computed with a zero anchoredPosition, so pivotInParent is the bare anchor point that both the
  // adoption and the final position start from.
  RectLayout base = ComputeRectLayout(parentRect, anchorMin, anchorMax, pivot, sizeDelta, Vec2{});
  // Moved by position since the last layout, or placed by position before its first one.
  const bool movedSince = laidOut_ && !(localXY == writtenLocal_) && anchoredPosition == writtenAnchored_;
  const bool placedBefore = !laidOut_ && anchoredPosition == Vec2{} && !(localXY == Vec2{});
  // With the anchor point at x 100 and the entity moved to x 130, anchoredPosition.x becomes 30
  // and the widget stays where it was put.
  if (movedSince || placedBefore) anchoredPosition = localXY - base.pivotInParent;
  rect_ = base.rect;
  Vec2 p = base.pivotInParent + anchoredPosition;
  if (!(p == localXY)) t.SetLocalPosition({p.x, p.y, local.z});
  writtenLocal_ = p;
  writtenAnchored_ = anchoredPosition;
  laidOut_ = true;
}

void RectTransform::GetWorldCorners(Vec3 (&c)[4]) const {
  const Transform& t = transform();
  c[0] = t.TransformPoint({rect_.xMin(), rect_.yMin(), 0});
  c[1] = t.TransformPoint({rect_.xMin(), rect_.yMax(), 0});
  c[2] = t.TransformPoint({rect_.xMax(), rect_.yMax(), 0});
  c[3] = t.TransformPoint({rect_.xMax(), rect_.yMin(), 0});
}

bool RectTransform::ContainsWorldPoint(Vec3 point) const {
  Vec3 local = transform().InverseTransformPoint(point);
  // Both edges inclusive, so a press on a widget's last pixel row still counts.
  return local.x >= rect_.xMin() && local.x <= rect_.xMax() && local.y >= rect_.yMin() && local.y <= rect_.yMax();
}

void RectTransform::Stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // In a parent 200 wide, an inset of 10 gives a width of 180, leaving 10 on each side of the
  // centred pivot.
  sizeDelta = {-2 * inset, -2 * inset};
  anchoredPosition = {};
}

void LayOutChildren(Transform& root, Rect rootRect, bool activeOnly) {
  for (Transform* child : root.children()) {
    if (activeOnly && !child->entity().activeSelf()) continue;
    Rect childRect = rootRect;
    if (auto* rt = child->entity().GetComponent<RectTransform>()) {
      rt->LayOut(rootRect);
      childRect = rt->rect();
    } else {
      Vec3 p = child->localPosition();
      // Re-expresses the parent's rectangle relative to this child: a left edge at 0 becomes -30
      // for a child at x 30.
      childRect.x -= p.x;
      childRect.y -= p.y;
    }
    LayOutChildren(*child, childRect, activeOnly);
  }
}

}  // namespace engine
