// Camera registry, projection and the viewport/screen/world conversions.
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/scene/Entity.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// Keeps a shared list of live cameras, picks the ones to draw with, and converts points between
// world, viewport and pixels. Constructors append to the list and destructors erase from it, so
// its order is creation order, which settles ties in depth. Going out, a world point passes
// through the view and projection matrices, both cached; coming back, the position is rebuilt from
// the lens fields and the transform, without inverting a matrix.
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera::Camera() { Registry().push_back(this); }
Camera::~Camera() { std::erase(Registry(), this); }

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  World* w = World::CurrentOrNull();
  for (Camera* c : Registry())
    if (&c->world() == w && c->isActiveAndEnabled()) out.push_back(c);
  // The sort must be stable to keep creation order among equal depths, the tie rule main() also
  // follows: A, B, C with depths 1, 0, 0 come out as B, C, A.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

Camera* Camera::main() {
  // The lowest depth wins, the earliest made among equals: what allCameras' order gives,
  // without building the list (this is asked many times a frame).
  World* w = World::CurrentOrNull();
  Camera *tagged = nullptr, *any = nullptr;
  for (Camera* c : Registry()) {
    if (&c->world() != w || !c->isActiveAndEnabled()) continue;
    if (!any || c->depth < any->depth) any = c;
    // The strict comparison leaves the earlier camera in place on a tie.
    if (c->entity().CompareTag("MainCamera") && (!tagged || c->depth < tagged->depth)) tagged = c;
  }
  // The tag outranks depth: a tagged camera at depth 5 is chosen over an untagged one at depth 0.
  return tagged ? tagged : any;
}

int Camera::pixelWidth() const { return Screen::width; }
int Camera::pixelHeight() const { return Screen::height; }
// A height of zero is taken as 1, so the division stays finite.
float Camera::aspect() const { return float(pixelWidth()) / float(std::max(pixelHeight(), 1)); }

Mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // The cached matrix is reused while the stamp is unchanged, so whatever moves or turns the
  // camera has to change the transform's stamp.
  if (uint64_t stamp = t.changeStamp(); stamp != viewStamp_) {
    view_ = Inverse(Mat4::TRS(t.position(), t.rotation(), Vec3::One()));
    viewStamp_ = stamp;
  }
  return view_;
}

Mat4 Camera::projectionMatrix() const {
  // The lens fields are public and set without notice, so a change is found by comparing values.
  // Aspect is included so that a resized screen rebuilds the matrix; a new input to the projection
  // has to join Lens too, or a stale matrix is returned.
  Lens lens{orthographic, orthographicSize, fieldOfView, aspect(), nearClipPlane, farClipPlane};
  if (hasProjection_ && lens == lens_) return projection_;
  if (orthographic) {
    float h = orthographicSize, w = h * lens.aspect;
    projection_ = Mat4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  } else {
    projection_ = Mat4::Perspective(fieldOfView, lens.aspect, nearClipPlane, farClipPlane);
  }
  lens_ = lens;
  hasProjection_ = true;
  return projection_;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 v = worldToCameraMatrix().MultiplyPoint3x4(world);
  Vec4 clip = projectionMatrix() * Vec4(v, 1);
  float w = clip.w;
  // In perspective, w reaches zero for a point level with the camera, so a tiny value stands in to
  // avoid dividing by zero.
  if (std::fabs(w) < 1e-12f) w = 1e-12f;
  // z is the view-space depth, not clip z, because ViewportToWorldPoint takes a distance along
  // forward.
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, v.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ViewportToWorldPoint(Vec3 vp) const {
  float nx = vp.x * 2 - 1, ny = vp.y * 2 - 1;
  Vec3 local;
  if (orthographic) {
    local = {nx * orthographicSize * aspect(), ny * orthographicSize, vp.z};
  } else {
    // t is half the view's height at distance 1. With a 60 degree field it is about 0.577, so at z
    // = 10 the top edge lies 5.77 units above the axis.
    float t = std::tan(fieldOfView * kDeg2Rad * 0.5f);
    local = {nx * vp.z * t * aspect(), ny * vp.z * t, vp.z};
  }
  const Transform& tr = transform();
  // Scale is left out here as it is in worldToCameraMatrix, so the two directions agree.
  return tr.position() + tr.rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vec3 vp) const {
  Vec3 a = ViewportToWorldPoint({vp.x, vp.y, nearClipPlane});
  // Orthographic rays are parallel and share the forward axis. In perspective, the same viewport
  // point on the near and far planes gives two points whose difference is the direction.
  if (orthographic) return Ray(a, transform().forward());
  Vec3 b = ViewportToWorldPoint({vp.x, vp.y, farClipPlane});
  return Ray(a, b - a);
}

}  // namespace engine
