// ExtensionEntity's rigid-body section: each "Rb" operation forwards to the entity's
// rigid body when it has one. Generated with ExtensionEntityRb.h.
#include "toolkit/extensions/ExtensionEntityRb.h"

#include "toolkit/extensions/ExtensionRigidbody.h"

// clang-format off
namespace ExtensionEntity {

// Looks up the entity's rigid body afresh on each call and hands it to the matching
// ExtensionRigidbody function, so no pointer is kept between calls. The lookup result doubles as
// the guard: null skips the forwarding, and since these operations return void, a caller that must
// know the difference has to ask Rb first.
engine::Rigidbody* Rb(engine::Entity& go) { return go.GetComponent<engine::Rigidbody>(); }
// The flags are forwarded by position, the three position axes before the three rotation axes; all
// six are bool, so a swapped pair would still compile.
void RbConstraints(engine::Entity& go, bool isFrzPosX, bool isFrzPosY, bool isFrzPosZ, bool isFrzRotX, bool isFrzRotY, bool isFrzRotZ) {
  if (engine::Rigidbody* rb = Rb(go)) ExtensionRigidbody::Constraints(*rb, isFrzPosX, isFrzPosY, isFrzPosZ, isFrzRotX, isFrzRotY, isFrzRotZ);
}
void RbFreezeAll(engine::Entity& go) {
  if (engine::Rigidbody* rb = Rb(go)) ExtensionRigidbody::FreezeAll(*rb);
}
void RbFreezePos(engine::Entity& go) {
  if (engine::Rigidbody* rb = Rb(go)) ExtensionRigidbody::FreezePos(*rb);
}
void RbFreezeRot(engine::Entity& go) {
  if (engine::Rigidbody* rb = Rb(go)) ExtensionRigidbody::FreezeRot(*rb);
}
void RbNone(engine::Entity& go) {
  if (engine::Rigidbody* rb = Rb(go)) ExtensionRigidbody::None(*rb);
}
void RbV0(engine::Entity& go) {
  if (engine::Rigidbody* rb = Rb(go)) ExtensionRigidbody::V0(*rb);
}
void RbUseG(engine::Entity& go, bool useGravity) {
  if (engine::Rigidbody* rb = Rb(go)) ExtensionRigidbody::UseG(*rb, useGravity);
}
void RbNoG(engine::Entity& go) {
  if (engine::Rigidbody* rb = Rb(go)) ExtensionRigidbody::NoG(*rb);
}

}  // namespace ExtensionEntity
// clang-format on
