// A canvas: the root of a tree of widgets. A screen-space overlay canvas covers the game
// screen and scales with it from referenceResolution (540×960): scale = 2 ^ lerp(log2 of
// the width ratio, log2 of the height ratio, matchWidthOrHeight); its entity is placed
// so that world space is screen pixels (origin bottom left) and its rectangle is the
// screen in canvas units. A world-space canvas keeps its entity's placement, takes its
// rectangle from its RectTransform (sizeDelta, pivot) in local units, and is drawn
// facing the camera at its projected place; it takes no pointer events.
// Canvases draw in sortingOrder, then creation order; within one, in hierarchy order
// (later siblings on top). Each canvas's Update runs the frame's pointer routing
// (EventSystem::ProcessFrame, once a frame however many canvases there are).
#pragma once
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Behaviour {
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  Vec2 referenceResolution{540, 960};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;

  // Screen pixels per canvas unit (overlay); 1 for a world-space canvas.
  float scaleFactor() const;
  // The canvas's rectangle in its own local space.
  Rect rect() const;
  bool isOverlay() const { return renderMode == CanvasRenderMode::ScreenSpaceOverlay; }
  // Places an overlay canvas on the screen and lays out every widget below it.
  void LayOut();
  // The same for the widgets on active entities (all that pointer routing sees), and for
  // the hidden ones too when the hierarchy or the screen changed since they last were:
  // their rectangles stay what a full layout gives, for as long as nothing moves them.
  void LayOutShown();

  Canvas();
  ~Canvas() override;
  void Awake() override;
  void Update() override;

 private:
  void LayOut(bool activeOnly);
  uint64_t fullLayoutStamp_ = 0;  // the world's hierarchy stamp at the last full layout
  int fullLayoutWidth_ = 0, fullLayoutHeight_ = 0;
};

// Enabled canvases on active entities that have no canvas above them, in drawing order.
std::vector<Canvas*> RootCanvases(World& world);
// The same into `out` (cleared first), which keeps its capacity from call to call.
void CollectRootCanvases(World& world, std::vector<Canvas*>& out);
// The overlay scale for a screen size.
float CanvasScale(Vec2 screen, Vec2 reference, float matchWidthOrHeight);

}  // namespace engine
