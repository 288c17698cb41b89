// ExtensionRigidbody: the freeze flags built from per-axis switches, and the velocity
// and gravity shortcuts.
#include "toolkit/extensions/ExtensionRigidbody.h"

using namespace engine;

namespace ExtensionRigidbody {

namespace {

// Writes a rigid body's constraint mask, velocity and gravity switch straight into the object
// passed in, keeping no state here. Flag turns one bool into its bit or None, so Constraints can
// OR six results together.
RigidbodyConstraints Flag(bool on, RigidbodyConstraints flag) { return on ? flag : RigidbodyConstraints::None; }

}  // namespace

void Constraints(Rigidbody& rb, bool isFrzPosX, bool isFrzPosY, bool isFrzPosZ, bool isFrzRotX, bool isFrzRotY,
                 bool isFrzRotZ) {
  using C = RigidbodyConstraints;
  // The mask is assigned, not merged, so an axis passed as false is released even if it was frozen
  // before. Position x and rotation z alone give 2 | 64 = 66.
  rb.constraints = Flag(isFrzPosX, C::FreezePositionX) | Flag(isFrzPosY, C::FreezePositionY) |
                   Flag(isFrzPosZ, C::FreezePositionZ) | Flag(isFrzRotX, C::FreezeRotationX) |
                   Flag(isFrzRotY, C::FreezeRotationY) | Flag(isFrzRotZ, C::FreezeRotationZ);
}

void FreezeAll(Rigidbody& rb) { rb.constraints = RigidbodyConstraints::FreezeAll; }
// Replaces the whole mask: FreezePos followed by FreezeRot leaves only FreezeRotation set.
void FreezePos(Rigidbody& rb) { rb.constraints = RigidbodyConstraints::FreezePosition; }
void FreezeRot(Rigidbody& rb) { rb.constraints = RigidbodyConstraints::FreezeRotation; }
void None(Rigidbody& rb) { rb.constraints = RigidbodyConstraints::None; }
void V0(Rigidbody& rb) { rb.velocity = Vec3{0, 0, 0}; }
void UseG(Rigidbody& rb, bool useGravity) { rb.useGravity = useGravity; }
void NoG(Rigidbody& rb) { rb.useGravity = false; }

}  // namespace ExtensionRigidbody
