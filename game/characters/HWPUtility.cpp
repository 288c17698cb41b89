// Marker screen geometry.
#include "game/characters/HWPUtility.h"

#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/characters/HWPManager.h"

using namespace engine;

namespace HWPUtility {

// Turns world positions into screen places for the markers. ScreenPosition yields the viewport
// fractions that isOnScreen tests, while GetPivot and EdgePoint work in pixels. The camera is
// looked up through mCamera on each call, and each function that needs it has its own fallback for
// null.
Camera* mCamera() {
  if (Camera* main = Camera::main()) return main;
  World* world = World::CurrentOrNull();
  return world ? world->FindObjectOfType<Camera>() : nullptr;
}

Vec3 ScreenPosition(const Transform& t) {
  Camera* cam = mCamera();
  if (!cam) return {0.5f, 0.5f, 0.5f};
  Vec3 p = t.position();
  Vec3 s = cam->WorldToScreenPoint(p);
  return {s.x / cam->pixelWidth(), s.y / cam->pixelHeight(), p.z};
}

bool isOnScreen(Vec3 pos, const Transform& t) {
  Camera* cam = mCamera();
  if (!cam) return false;
  const Transform& ct = cam->transform();
  // A point behind the camera can still project inside the viewport, so the range test below is
  // not enough on its own.
  if (Dot(t.position() - ct.position(), ct.forward()) <= 0) return false;
  return pos.x >= 0.001f && pos.x <= 0.999f && pos.y >= 0.001f && pos.y <= 0.999f;
}

float GetRotation(float a, float y1, float b, float y2) {
  float angle = std::atan((y2 - y1) / (b - a)) * 180 / 3.141593f;
  // atan covers only -90 to 90, so lines pointing left need the half turn: from (0, 0) to (-1, 1)
  // it gives -45, and the result is 135.
  return b - a < 0 ? angle + 180 : angle;
}

Vec2 EdgePoint(float h, float v, float size, int pw, int ph) {
  const float hp = h - pw * 0.5f, vp = v - ph * 0.5f;
  const float r = vp / hp, half = size * 0.5f;
  const float slope = float(ph) / float(pw);
  const int midW = pw / 2, midH = ph / 2;
  // A line steeper than the screen diagonal leaves through the top or bottom; hp = 0 makes r
  // infinite and lands here too.
  if (r > slope || r < -slope) {
    float a = (midH - half) / vp;
    float y = ph - half;
    if (vp < 0) {
      a = -a;
      y = half;
    }
    return {midW + hp * a, y};
  }
  // On an 800 × 600 screen with size 100, (1000, 450) has hp 600 and vp 150: a = 350 / 600, giving
  // (750, 387.5).
  float a = (midW - half) / hp;
  float x = pw - half;
  if (hp < 0) {
    a = -a;
    x = half;
  }
  return {x, midH + vp * a};
}

Vec2 GetPivot(float h, float v, float size) {
  Camera* cam = mCamera();
  if (!cam) return {h, v};
  return EdgePoint(h, v, size, cam->pixelWidth(), cam->pixelHeight());
}

float HalfSize(float s) { return s * 0.5f; }

float GetScreenSlope() {
  Camera* cam = mCamera();
  return cam ? float(cam->pixelHeight()) / float(cam->pixelWidth()) : float(Screen::height) / float(Screen::width);
}

int MidlleHeight() {
  Camera* cam = mCamera();
  return (cam ? cam->pixelHeight() : Screen::height) / 2;
}

int MiddleWidth() {
  Camera* cam = mCamera();
  return (cam ? cam->pixelWidth() : Screen::width) / 2;
}

float RetineAspect() {
  HWPManager* manager = HWPManager::instance();
  if (!manager) return 1;
  const Vec2 ref = manager->m_ReferenceResolution;
  const float lw = std::log2(Screen::width / ref.x), lh = std::log2(Screen::height / ref.y);
  // Blending the logarithms lets opposite changes cancel: double width and half height at a match
  // of 0.5 give 2^0 = 1.
  return std::pow(2.0f, Lerp(lw, lh, manager->m_MatchWidthOrHeight));
}

Rect ScalerRect(Rect r) {
  const float k = RetineAspect();
  return {r.x * k, r.y * k, r.width * k, r.height * k};
}

Vec2 Marge(Vec2 v, float size) {
  const Vec2 centre{float(MiddleWidth()), float(MidlleHeight())};
  auto axis = [size](float p, float c) {
    const float offset = c - p;
    // With centre 400 and size 20, 700 gives -50 and 100 gives 50; 390 gives 0, as does anything
    // from 380 to 400.
    return p + size >= c ? Clamp(offset, -50.0f, 0.0f) : Clamp(offset, 0.0f, 50.0f);
  };
  return {axis(v.x, centre.x), axis(v.y, centre.y)};
}

}  // namespace HWPUtility
