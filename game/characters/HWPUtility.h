// HWPUtility: the screen geometry of the markers: the camera, projected points, the
// on-screen test, the edge point of off-screen pointers and the reference-resolution
// scaling. GUI coordinates: pixels, origin top left, y down; angles in degrees.
#pragma once
#include "engine/math/Mat4.h"
#include "engine/math/Vector.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace HWPUtility {

// The main camera, else the first camera of the world; null when there is none.
engine::Camera* mCamera();
// (screen x / pixel width, screen y / pixel height, t's world z); (0.5, 0.5, 0.5) without a camera.
engine::Vec3 ScreenPosition(const engine::Transform& t);
// In front of the camera and inside [0.001, 0.999] on both viewport axes.
bool isOnScreen(engine::Vec3 pos, const engine::Transform& t);
// Angle of the line from (a, y1) to (b, y2), 180 added when it points left.
float GetRotation(float a, float y1, float b, float y2);
// Where the line from the screen centre through (h, v) meets the screen edge, kept
// half of `size` inside it (the camera's pixel size).
engine::Vec2 GetPivot(float h, float v, float size);
// The same on a pw × ph screen.
engine::Vec2 EdgePoint(float h, float v, float size, int pw, int ph);
float HalfSize(float s);
float GetScreenSlope();
int MidlleHeight();
int MiddleWidth();
// Screen size against the manager's reference resolution (1 with AutoScale).
float RetineAspect();
engine::Rect ScalerRect(engine::Rect r);
// Per axis, the offset from v to the screen centre, clamped to 50 pixels toward it.
engine::Vec2 Marge(engine::Vec2 v, float size);

}  // namespace HWPUtility
