// The camera rig and the scene's light: a camera behind and above the character
// looking down the road, with its CameraController.
#pragma once

namespace engine {
class World;
}

void BuildCameraRig(engine::World& world);
