// ExtensionRigidbody: short operations on a rigid body (the receiver comes first):
// freeze flags (position x 2, y 4, z 8; rotation x 16, y 32, z 64), velocity, gravity.
#pragma once
// One declaration a line: the source generator mirrors these into the entity family's
// rigid-body section (ExtensionEntityRb.h) with the prefix "Rb".
#include "engine/physics/Rigidbody.h"

// clang-format off
namespace ExtensionRigidbody {

// Each flag is set when its argument is true, the others cleared.
void Constraints(engine::Rigidbody& rb, bool isFrzPosX, bool isFrzPosY, bool isFrzPosZ, bool isFrzRotX, bool isFrzRotY, bool isFrzRotZ);
void FreezeAll(engine::Rigidbody& rb);
void FreezePos(engine::Rigidbody& rb);
void FreezeRot(engine::Rigidbody& rb);
void None(engine::Rigidbody& rb);
// Velocity := (0, 0, 0).
void V0(engine::Rigidbody& rb);
void UseG(engine::Rigidbody& rb, bool useGravity);
void NoG(engine::Rigidbody& rb);

}  // namespace ExtensionRigidbody
// clang-format on
