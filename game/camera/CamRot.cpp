// Facing the main camera.
#include "game/camera/CamRot.h"

#include "engine/render/Camera.h"
#include "game/core/A.h"

using namespace engine;

// Copies the camera's rotation outright; with no camera the last rotation stays.
void CamRot::Update() {
  if (Camera* cam = A::Cam()) tf().SetRotation(cam->transform().rotation());
}
