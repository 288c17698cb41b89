// The camera: a perspective (or orthographic) view along its entity's +z axis, drawn
// over the whole game screen. Viewport points run from (0, 0) at the bottom left to
// (1, 1) at the top right, with z the depth along the camera's forward axis in world
// units (negative behind it); screen points are the same in pixels.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };  // Skybox clears to backgroundColor

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height, world units
  Color backgroundColor{0.192f, 0.302f, 0.475f, 1};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  float depth = 0;  // cameras draw in increasing depth

  // The enabled camera tagged "MainCamera" (lowest depth first), else the first enabled
  // camera of the current world; null when there is none.
  static Camera* main();
  // Every enabled camera of the current world, in drawing order.
  static std::vector<Camera*> allCameras();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  Mat4 worldToCameraMatrix() const;  // rotation and position only; scale ignored
  Mat4 projectionMatrix() const;     // OpenGL clip space

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;  // z: distance along forward
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 v) const { return {v.x * pixelWidth(), v.y * pixelHeight(), v.z}; }
  Vec3 ScreenToViewportPoint(Vec3 s) const { return {s.x / pixelWidth(), s.y / pixelHeight(), s.z}; }
  // From the near plane through the point, direction normalised.
  Ray ViewportPointToRay(Vec3 viewport) const;
  Ray ScreenPointToRay(Vec3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

 private:
  // The last world-to-camera matrix and the transform stamp it was made at: projecting
  // many points a frame inverts the camera's placement once.
  mutable Mat4 view_;
  mutable uint64_t viewStamp_ = 0;
  // The last projection and what it was made from.
  struct Lens {
    bool orthographic;
    float size, fieldOfView, aspect, nearClip, farClip;
    bool operator==(const Lens&) const = default;
  };
  mutable Lens lens_{};
  mutable Mat4 projection_;
  mutable bool hasProjection_ = false;
};

}  // namespace engine
