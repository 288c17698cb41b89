// ExtensionEntity's rigid-body section: the entity's rigid body, and each
// ExtensionRigidbody operation applied to it under the prefix "Rb".
#pragma once
// Written by the source generator from ExtensionRigidbody.h. Without a rigid body the
// "Rb" operations do nothing.
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Entity.h"

// clang-format off
namespace ExtensionEntity {

// The entity's rigid body, or null.
engine::Rigidbody* Rb(engine::Entity& go);
// Each flag is set when its argument is true, the others cleared.
void RbConstraints(engine::Entity& go, bool isFrzPosX, bool isFrzPosY, bool isFrzPosZ, bool isFrzRotX, bool isFrzRotY, bool isFrzRotZ);
void RbFreezeAll(engine::Entity& go);
void RbFreezePos(engine::Entity& go);
void RbFreezeRot(engine::Entity& go);
void RbNone(engine::Entity& go);
// Velocity := (0, 0, 0).
void RbV0(engine::Entity& go);
void RbUseG(engine::Entity& go, bool useGravity);
void RbNoG(engine::Entity& go);

}  // namespace ExtensionEntity
// clang-format on
