// The toolkit demos' stage: light, camera framing and shape placement.
#include "content/toolkit_demo/DemoStage.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderers.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace toolkit_demo {

void AddDemoLight(World& world) {
  Entity& sun = world.CreateEntity("Sun");
  // Tops facing the sun come out near their own colour: ambient plus the sun's share.
  sun.AddComponent<Light>().intensity = 0.72f;
  sun.transform().SetRotation(Quat::Euler(55, -35, 0));
  RenderSettings::ambientLight = {0.4f, 0.41f, 0.45f, 1};
  RenderSettings::fog = false;
}

Entity& AddOverheadCamera(World& world, Vec3 centre, float radius, float pitch, float yaw, Color sky) {
  Entity& cam = world.CreateEntity("Main Camera");
  cam.tag = "MainCamera";
  auto& camera = cam.AddComponent<Camera>();
  camera.backgroundColor = sky;
  // The narrower half-angle of the view decides how far back the ball fits.
  float aspect = float(std::max(Screen::width, 1)) / float(std::max(Screen::height, 1));
  float halfV = camera.fieldOfView * 0.5f * kDeg2Rad;
  // Width scales the tangent, not the angle. With halfV at 30 degrees and aspect 0.5, halfH is
  // about 16.1 degrees, so a radius of 10 needs a distance of about 34.6 instead of 17.3.
  float halfH = std::atan(std::tan(halfV) * aspect);
  float distance = radius / std::tan(std::min(halfV, halfH));
  // Only ever raises the far plane, so a large radius does not push the scene beyond it.
  camera.farClipPlane = std::max(camera.farClipPlane, distance * 3);
  Quat look = Quat::Euler(pitch, yaw, 0);
  // Backs away from centre along the view direction, which keeps centre in the middle of the
  // picture at any pitch and yaw.
  cam.transform().SetPositionAndRotation(centre - (look * Vec3::Forward()) * distance, look);
  return cam;
}

Entity& AddShape(World& world, PrimitiveType type, Transform* parent, Vec3 localPos, Vec3 localScale, Color col) {
  Entity& e = CreatePrimitive(world, type, parent);
  e.transform().SetLocalPosition(localPos);
  e.transform().SetLocalScale(localScale);
  // Colours through material() rather than a shared material as Part does, because EffectBurst
  // recolours its shapes while they are shown.
  e.GetComponent<MeshRenderer>()->material().SetColor(col);
  return e;
}

Entity& AddMeshShape(World& world, std::shared_ptr<Mesh> mesh, Transform* parent, Vec3 localPos, Vec3 localScale,
                     Color col) {
  // Reads the name before the pointer is moved into the filter below; the mesh must not be null.
  Entity& e = world.CreateEntity(mesh->name, parent);
  e.transform().SetLocalPosition(localPos);
  e.transform().SetLocalScale(localScale);
  e.AddComponent<MeshFilter>().sharedMesh = std::move(mesh);
  e.AddComponent<MeshRenderer>().material().SetColor(col);
  return e;
}

}  // namespace toolkit_demo
