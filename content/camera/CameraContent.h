// The camera rig and the scene's light: a camera behind and above the character
// looking down the road, with its CameraController; the see-through volume in front of
// the camera; and the steering and see-through parts other builders attach.
#pragma once

namespace engine {
class World;
class Entity;
}  // namespace engine

void BuildCameraRig(engine::World& world);

// Puts the drag steering on the player's character (which needs a rigid body and the
// children "MeshCont" and "BudgetTextContainer"): the steering behaviour and the two
// corners that keep it on the road.
void AddPlayerSteering(engine::Entity& player);

// Makes a mesh part of scenery (a house wall or roof) turn see-through while it is in
// front of the camera: its own material blends by alpha, a trigger volume of its mesh
// bounds, and a TransparentObject.
void MakeSeeThrough(engine::Entity& part);
