// The contact reports that the forwarding families ExtensionCollision and
// ExtensionCollision2D take as receivers, each naming the other entity of its contact.
#pragma once
#include "engine/core/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Entity.h"

// A contact of the 3D physics as one of its bodies sees it. Valid while the other
// collider lives; asking for a gone collider's entity is a programming fault.
struct Collision {
  engine::Ref<engine::Collider> collider;  // the other collider in the contact
  engine::Vec3 relativeVelocity{};         // m/s

  engine::Entity& entity() const {
    if (!collider) throw engine::ProgrammingError("Collision: the other collider is gone");
    return collider->entity();
  }
};

// A contact of the 2D physics. The engine simulates no 2D volumes, so the report names
// the other entity directly.
struct Collision2D {
  engine::Ref<engine::Entity> other;
  engine::Vec2 relativeVelocity{};  // m/s

  engine::Entity& entity() const {
    if (!other) throw engine::ProgrammingError("Collision2D: the other entity is gone");
    return *other;
  }
};
