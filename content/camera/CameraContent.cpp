// The camera rig, the light and fog, the see-through volume, and the parts that make
// a character steerable and scenery see-through.
#include "content/camera/CameraContent.h"

#include "content/Tuning.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderers.h"
#include "engine/scene/World.h"
#include "game/camera/CameraController.h"
#include "game/run/PlayerBlocksBusterController.h"
#include "game/run/TransparencyController.h"
#include "game/run/TransparentObject.h"

using namespace engine;

namespace {

// A clear summer sky; the fog takes the same colour so far tiles melt into it.
constexpr Color kSkyColor{0.53f, 0.79f, 0.96f, 1};
constexpr Color kSunColor{1.0f, 0.96f, 0.88f, 1};
constexpr Color kAmbientColor{0.58f, 0.62f, 0.70f, 1};
// The see-through volume, in the rig's frame: from just in front of the camera to just
// behind the character, wide enough for the houses on both sides of the road.
constexpr Vec3 kSeeThroughCenter{0, -4.0f, 4.2f};
constexpr Vec3 kSeeThroughSize{18, 9, 5.6f};
// The steering corners: the road's width across, anything along and up.
constexpr float kFarAway = 1000;

void AddMainCamera(World& world, Transform& rig) {
  Entity& cam = world.CreateEntity("Main Camera", &rig);
  cam.tag = "MainCamera";
  cam.transform().SetLocalRotation(Quat::Euler(tuning::kCameraPitch, 0, 0));
  Camera& camera = cam.AddComponent<Camera>();
  camera.fieldOfView = tuning::kCameraFieldOfView;
  camera.backgroundColor = kSkyColor;
  camera.farClipPlane = tuning::kFogEnd + 10;
}

void AddSeeThroughVolume(World& world, Transform& rig) {
  Entity& volume = world.CreateEntity("SeeThroughVolume", &rig);
  volume.transform().SetLocalPosition(kSeeThroughCenter);
  Rigidbody& body = volume.AddComponent<Rigidbody>();
  body.isKinematic = true;  // static occluders only pair with a volume that has a body
  body.useGravity = false;
  BoxCollider& box = volume.AddComponent<BoxCollider>();
  box.isTrigger = true;
  box.size = kSeeThroughSize;
  volume.AddComponent<TransparencyController>();
}

void SetLightAndFog(World& world) {
  Entity& sun = world.CreateEntity("Directional Light");
  sun.transform().SetRotation(Quat::Euler(50, -35, 0));
  Light& light = sun.AddComponent<Light>();
  light.color = kSunColor;
  light.intensity = 1.05f;
  RenderSettings::ambientLight = kAmbientColor;
  RenderSettings::fog = true;
  RenderSettings::fogMode = FogMode::Linear;
  RenderSettings::fogColor = kSkyColor;
  RenderSettings::fogStartDistance = tuning::kFogStart;
  RenderSettings::fogEndDistance = tuning::kFogEnd;
}

Entity& Corner(World& world, const char* name, Vec3 at) {
  Entity& corner = world.CreateEntity(name);
  corner.transform().SetPosition(at);
  return corner;
}

}  // namespace

void BuildCameraRig(World& world) {
  Entity& rig = world.CreateEntity("CameraController");
  rig.transform().SetPosition({0, tuning::kCameraHeight, tuning::kCameraBack});
  rig.AddComponent<CameraController>();
  AddMainCamera(world, rig.transform());
  AddSeeThroughVolume(world, rig.transform());
  SetLightAndFog(world);
}

void AddPlayerSteering(Entity& player) {
  World& world = player.world();
  auto& steering = player.AddComponent<PlayerBlocksBusterController>();
  if (Transform* label = player.transform().Find("BudgetTextContainer")) steering.budgetText = &label->entity();
  steering.clamps = {&Corner(world, "SteerClampMin", {-tuning::kSteerHalfWidth, -kFarAway, -kFarAway}),
                     &Corner(world, "SteerClampMax", {tuning::kSteerHalfWidth, kFarAway, kFarAway})};
}

void MakeSeeThrough(Entity& part) {
  auto* filter = part.GetComponent<MeshFilter>();
  auto* renderer = part.GetComponent<MeshRenderer>();
  if (!filter || !renderer) {
    Log::Warning("MakeSeeThrough: " + part.name + " has no mesh to fade; left opaque");
    return;
  }
  renderer->material().SetRenderMode(RenderMode::Fade);
  Vec3 lo, hi;
  filter->mesh()->Bounds(lo, hi);
  BoxCollider& box = part.AddComponent<BoxCollider>();
  box.isTrigger = true;
  box.center = (lo + hi) * 0.5f;
  box.size = hi - lo;
  part.AddComponent<TransparentObject>();
}
