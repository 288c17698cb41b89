// The camera rig and the directional light.
#include "content/camera/CameraContent.h"

#include "engine/scene/World.h"
#include "game/camera/CameraController.h"

using namespace engine;

void BuildCameraRig(World& world) { world.CreateEntity("CameraController").AddComponent<CameraController>(); }
