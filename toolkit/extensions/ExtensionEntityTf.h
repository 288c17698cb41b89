// ExtensionEntity's transform section: get, set, replace and add by component for the
// world and local position, rotation, scale and Euler angles (degrees) of an entity.
#pragma once
// Written in the form the source generator rewrites: one block a property.
#include "engine/math/Quat.h"
#include "engine/scene/Entity.h"

// clang-format off
namespace ExtensionEntity {

// ############### TRANSFORM.POSITION ###############
// The world position.
engine::Vec3 Tp(engine::Entity& go);
// Sets the world position.
void Tp(engine::Entity& go, engine::Vec3 v);
// Sets the world position.
void Tp(engine::Entity& go, float x, float y, float z);
// Replaces x of the world position, keeping the rest.
void TpX(engine::Entity& go, float x);
// Replaces y of the world position, keeping the rest.
void TpY(engine::Entity& go, float y);
// Replaces z of the world position, keeping the rest.
void TpZ(engine::Entity& go, float z);
// Replaces x and y of the world position, keeping the rest.
void TpXy(engine::Entity& go, float x, float y);
// Replaces x and z of the world position, keeping the rest.
void TpXz(engine::Entity& go, float x, float z);
// Replaces y and z of the world position, keeping the rest.
void TpYz(engine::Entity& go, float y, float z);
// Adds v to the world position.
void TpD(engine::Entity& go, engine::Vec3 v);
// Adds (x, y, z) to the world position.
void TpD(engine::Entity& go, float x, float y, float z);
// Adds to x of the world position only.
void TpDx(engine::Entity& go, float x);
// Adds to y of the world position only.
void TpDy(engine::Entity& go, float y);
// Adds to z of the world position only.
void TpDz(engine::Entity& go, float z);
// Adds to x and y of the world position only.
void TpDxy(engine::Entity& go, float x, float y);
// Adds to x and z of the world position only.
void TpDxz(engine::Entity& go, float x, float z);
// Adds to y and z of the world position only.
void TpDyz(engine::Entity& go, float y, float z);

// ############### TRANSFORM.LOCALPOSITION ###############
// The local position.
engine::Vec3 Tlp(engine::Entity& go);
// Sets the local position.
void Tlp(engine::Entity& go, engine::Vec3 v);
// Sets the local position.
void Tlp(engine::Entity& go, float x, float y, float z);
// Replaces x of the local position, keeping the rest.
void TlpX(engine::Entity& go, float x);
// Replaces y of the local position, keeping the rest.
void TlpY(engine::Entity& go, float y);
// Replaces z of the local position, keeping the rest.
void TlpZ(engine::Entity& go, float z);
// Replaces x and y of the local position, keeping the rest.
void TlpXy(engine::Entity& go, float x, float y);
// Replaces x and z of the local position, keeping the rest.
void TlpXz(engine::Entity& go, float x, float z);
// Replaces y and z of the local position, keeping the rest.
void TlpYz(engine::Entity& go, float y, float z);
// Adds v to the local position.
void TlpD(engine::Entity& go, engine::Vec3 v);
// Adds (x, y, z) to the local position.
void TlpD(engine::Entity& go, float x, float y, float z);
// Adds to x of the local position only.
void TlpDx(engine::Entity& go, float x);
// Adds to y of the local position only.
void TlpDy(engine::Entity& go, float y);
// Adds to z of the local position only.
void TlpDz(engine::Entity& go, float z);
// Adds to x and y of the local position only.
void TlpDxy(engine::Entity& go, float x, float y);
// Adds to x and z of the local position only.
void TlpDxz(engine::Entity& go, float x, float z);
// Adds to y and z of the local position only.
void TlpDyz(engine::Entity& go, float y, float z);

// ############### TRANSFORM.ROTATION ###############
// The world rotation.
engine::Quat Tr(engine::Entity& go);
// Sets the world rotation.
void Tr(engine::Entity& go, engine::Quat q);

// ############### TRANSFORM.LOCALROTATION ###############
// The local rotation.
engine::Quat Tlr(engine::Entity& go);
// Sets the local rotation.
void Tlr(engine::Entity& go, engine::Quat q);

// ############### TRANSFORM.LOSSYSCALE ###############
// The world (lossy) scale.
engine::Vec3 Ts(engine::Entity& go);

// ############### TRANSFORM.LOCALSCALE ###############
// The local scale.
engine::Vec3 Tls(engine::Entity& go);
// Sets the local scale.
void Tls(engine::Entity& go, engine::Vec3 v);
// Sets the local scale.
void Tls(engine::Entity& go, float x, float y, float z);
// Replaces x of the local scale, keeping the rest.
void TlsX(engine::Entity& go, float x);
// Replaces y of the local scale, keeping the rest.
void TlsY(engine::Entity& go, float y);
// Replaces z of the local scale, keeping the rest.
void TlsZ(engine::Entity& go, float z);
// Replaces x and y of the local scale, keeping the rest.
void TlsXy(engine::Entity& go, float x, float y);
// Replaces x and z of the local scale, keeping the rest.
void TlsXz(engine::Entity& go, float x, float z);
// Replaces y and z of the local scale, keeping the rest.
void TlsYz(engine::Entity& go, float y, float z);
// Adds v to the local scale.
void TlsD(engine::Entity& go, engine::Vec3 v);
// Adds (x, y, z) to the local scale.
void TlsD(engine::Entity& go, float x, float y, float z);
// Adds to x of the local scale only.
void TlsDx(engine::Entity& go, float x);
// Adds to y of the local scale only.
void TlsDy(engine::Entity& go, float y);
// Adds to z of the local scale only.
void TlsDz(engine::Entity& go, float z);
// Adds to x and y of the local scale only.
void TlsDxy(engine::Entity& go, float x, float y);
// Adds to x and z of the local scale only.
void TlsDxz(engine::Entity& go, float x, float z);
// Adds to y and z of the local scale only.
void TlsDyz(engine::Entity& go, float y, float z);

// ############### TRANSFORM.EULERANGLES ###############
// The world Euler angles.
engine::Vec3 Te(engine::Entity& go);
// Sets the world Euler angles.
void Te(engine::Entity& go, engine::Vec3 v);
// Sets the world Euler angles.
void Te(engine::Entity& go, float x, float y, float z);
// Replaces x of the world Euler angles, keeping the rest.
void TeX(engine::Entity& go, float x);
// Replaces y of the world Euler angles, keeping the rest.
void TeY(engine::Entity& go, float y);
// Replaces z of the world Euler angles, keeping the rest.
void TeZ(engine::Entity& go, float z);
// Replaces x and y of the world Euler angles, keeping the rest.
void TeXy(engine::Entity& go, float x, float y);
// Replaces x and z of the world Euler angles, keeping the rest.
void TeXz(engine::Entity& go, float x, float z);
// Replaces y and z of the world Euler angles, keeping the rest.
void TeYz(engine::Entity& go, float y, float z);
// Adds v to the world Euler angles.
void TeD(engine::Entity& go, engine::Vec3 v);
// Adds (x, y, z) to the world Euler angles.
void TeD(engine::Entity& go, float x, float y, float z);
// Adds to x of the world Euler angles only.
void TeDx(engine::Entity& go, float x);
// Adds to y of the world Euler angles only.
void TeDy(engine::Entity& go, float y);
// Adds to z of the world Euler angles only.
void TeDz(engine::Entity& go, float z);
// Adds to x and y of the world Euler angles only.
void TeDxy(engine::Entity& go, float x, float y);
// Adds to x and z of the world Euler angles only.
void TeDxz(engine::Entity& go, float x, float z);
// Adds to y and z of the world Euler angles only.
void TeDyz(engine::Entity& go, float y, float z);

// ############### TRANSFORM.LOCALEULERANGLES ###############
// The local Euler angles.
engine::Vec3 Tle(engine::Entity& go);
// Sets the local Euler angles.
void Tle(engine::Entity& go, engine::Vec3 v);
// Sets the local Euler angles.
void Tle(engine::Entity& go, float x, float y, float z);
// Replaces x of the local Euler angles, keeping the rest.
void TleX(engine::Entity& go, float x);
// Replaces y of the local Euler angles, keeping the rest.
void TleY(engine::Entity& go, float y);
// Replaces z of the local Euler angles, keeping the rest.
void TleZ(engine::Entity& go, float z);
// Replaces x and y of the local Euler angles, keeping the rest.
void TleXy(engine::Entity& go, float x, float y);
// Replaces x and z of the local Euler angles, keeping the rest.
void TleXz(engine::Entity& go, float x, float z);
// Replaces y and z of the local Euler angles, keeping the rest.
void TleYz(engine::Entity& go, float y, float z);
// Adds v to the local Euler angles.
void TleD(engine::Entity& go, engine::Vec3 v);
// Adds (x, y, z) to the local Euler angles.
void TleD(engine::Entity& go, float x, float y, float z);
// Adds to x of the local Euler angles only.
void TleDx(engine::Entity& go, float x);
// Adds to y of the local Euler angles only.
void TleDy(engine::Entity& go, float y);
// Adds to z of the local Euler angles only.
void TleDz(engine::Entity& go, float z);
// Adds to x and y of the local Euler angles only.
void TleDxy(engine::Entity& go, float x, float y);
// Adds to x and z of the local Euler angles only.
void TleDxz(engine::Entity& go, float x, float z);
// Adds to y and z of the local Euler angles only.
void TleDyz(engine::Entity& go, float y, float z);

}  // namespace ExtensionEntity
// clang-format on
