// ExtensionCollision: every ExtensionEntity operation, with the same name and arguments, on
// a 3D contact report, forwarding to the entity of the other collider.
#pragma once
// Written in the form the source generator writes: one forwarder a line, in the order
// of the entity family's main file, rigid-body section and transform section.
#include "toolkit/extensions/ExtensionEntityReceivers.h"
#include "toolkit/extensions/ExtensionEntity.h"

// clang-format off
namespace ExtensionCollision {

// The entity every operation acts on.
inline engine::Entity& Go(const Collision& a) { return a.entity(); }

// ############### LOOKUP ###############
template <class T> T* Gc(const Collision& a) { return ExtensionEntity::Gc<T>(Go(a)); }
template <class T> T* Gcic(const Collision& a) { return ExtensionEntity::Gcic<T>(Go(a)); }
template <class T> T* Gcip(const Collision& a) { return ExtensionEntity::Gcip<T>(Go(a)); }
template <class T> std::vector<T*> Gcs(const Collision& a) { return ExtensionEntity::Gcs<T>(Go(a)); }
template <class T> std::vector<T*> Gcsic(const Collision& a) { return ExtensionEntity::Gcsic<T>(Go(a)); }
template <class T> std::vector<T*> Gcsip(const Collision& a) { return ExtensionEntity::Gcsip<T>(Go(a)); }
// Its own components of type T followed by Gcsic (so its own appear twice), or Gcsic alone.
template <class T> std::vector<T*> Gca(const Collision& a) { return ExtensionEntity::Gca<T>(Go(a)); }
template <class T> bool Contains(const Collision& a) { return ExtensionEntity::Contains<T>(Go(a)); }
inline engine::Transform* Parent(const Collision& a, int p) { return ExtensionEntity::Parent(Go(a), p); }
inline engine::Entity* ParentGo(const Collision& a, int p) { return ExtensionEntity::ParentGo(Go(a), p); }
template <class T> T* Parent(const Collision& a, int p) { return ExtensionEntity::Parent<T>(Go(a), p); }
inline engine::Transform* Child(const Collision& a, const std::vector<int>& childs) { return ExtensionEntity::Child(Go(a), childs); }
inline engine::Transform* Child(const Collision& a, std::string_view path) { return ExtensionEntity::Child(Go(a), path); }
inline engine::Entity* ChildGo(const Collision& a, const std::vector<int>& childs) { return ExtensionEntity::ChildGo(Go(a), childs); }
inline engine::Entity* ChildGo(const Collision& a, std::string_view path) { return ExtensionEntity::ChildGo(Go(a), path); }
template <class T> T* Child(const Collision& a, const std::vector<int>& childs) { return ExtensionEntity::Child<T>(Go(a), childs); }
template <class T> T* Child(const Collision& a, std::string_view path) { return ExtensionEntity::Child<T>(Go(a), path); }
inline engine::Transform* ParentChild(const Collision& a, int p, const std::vector<int>& childs) { return ExtensionEntity::ParentChild(Go(a), p, childs); }
inline engine::Transform* ParentChild(const Collision& a, int p, std::string_view path) { return ExtensionEntity::ParentChild(Go(a), p, path); }
inline engine::Entity* ParentChildGo(const Collision& a, int p, const std::vector<int>& childs) { return ExtensionEntity::ParentChildGo(Go(a), p, childs); }
inline engine::Entity* ParentChildGo(const Collision& a, int p, std::string_view path) { return ExtensionEntity::ParentChildGo(Go(a), p, path); }
template <class T> T* ParentChild(const Collision& a, int p, const std::vector<int>& childs) { return ExtensionEntity::ParentChild<T>(Go(a), p, childs); }
template <class T> T* ParentChild(const Collision& a, int p, std::string_view path) { return ExtensionEntity::ParentChild<T>(Go(a), p, path); }
inline engine::Transform* Sibling(const Collision& a, int i) { return ExtensionEntity::Sibling(Go(a), i); }
inline engine::Entity* SiblingGo(const Collision& a, int i) { return ExtensionEntity::SiblingGo(Go(a), i); }
template <class T> T* Sibling(const Collision& a, int i) { return ExtensionEntity::Sibling<T>(Go(a), i); }
inline std::vector<engine::Transform*> Childs(const Collision& a) { return ExtensionEntity::Childs(Go(a)); }
inline std::vector<engine::Entity*> ChildGos(const Collision& a) { return ExtensionEntity::ChildGos(Go(a)); }
// For each direct child in order that has a component of type T, that component.
template <class T> std::vector<T*> Childs(const Collision& a) { return ExtensionEntity::Childs<T>(Go(a)); }
// By name, or by a slash path of names, below this entity.
inline engine::Transform* Find(const Collision& a, std::string_view name) { return ExtensionEntity::Find(Go(a), name); }
inline engine::Entity* FindGo(const Collision& a, std::string_view name) { return ExtensionEntity::FindGo(Go(a), name); }
template <class T> T* Find(const Collision& a, std::string_view name) { return ExtensionEntity::Find<T>(Go(a), name); }
inline bool Tag(const Collision& a, std::string_view tag) { return ExtensionEntity::Tag(Go(a), tag); }
// The entity still exists (not destroyed) and its own active flag is set.
inline bool Enabled(const Collision& a) { return ExtensionEntity::Enabled(Go(a)); }
// ############### ACTIVATION ###############
inline void Active(const Collision& a, bool b) { ExtensionEntity::Active(Go(a), b); }
inline void Show(const Collision& a) { ExtensionEntity::Show(Go(a)); }
inline void Hide(const Collision& a) { ExtensionEntity::Hide(Go(a)); }
inline void SiblingActive(const Collision& a, bool b, int i) { ExtensionEntity::SiblingActive(Go(a), b, i); }
inline void SiblingShow(const Collision& a, int i) { ExtensionEntity::SiblingShow(Go(a), i); }
inline void SiblingHide(const Collision& a, int i) { ExtensionEntity::SiblingHide(Go(a), i); }
inline void ParentActive(const Collision& a, bool b, int p) { ExtensionEntity::ParentActive(Go(a), b, p); }
inline void ParentShow(const Collision& a, int p) { ExtensionEntity::ParentShow(Go(a), p); }
inline void ParentHide(const Collision& a, int p) { ExtensionEntity::ParentHide(Go(a), p); }
inline void ChildActive(const Collision& a, bool b, const std::vector<int>& childs) { ExtensionEntity::ChildActive(Go(a), b, childs); }
inline void ChildActive(const Collision& a, bool b, std::string_view path) { ExtensionEntity::ChildActive(Go(a), b, path); }
inline void ChildShow(const Collision& a, const std::vector<int>& childs) { ExtensionEntity::ChildShow(Go(a), childs); }
inline void ChildShow(const Collision& a, std::string_view path) { ExtensionEntity::ChildShow(Go(a), path); }
inline void ChildHide(const Collision& a, const std::vector<int>& childs) { ExtensionEntity::ChildHide(Go(a), childs); }
inline void ChildHide(const Collision& a, std::string_view path) { ExtensionEntity::ChildHide(Go(a), path); }
inline void ParentChildActive(const Collision& a, bool b, int p, const std::vector<int>& childs) { ExtensionEntity::ParentChildActive(Go(a), b, p, childs); }
inline void ParentChildActive(const Collision& a, bool b, int p, std::string_view path) { ExtensionEntity::ParentChildActive(Go(a), b, p, path); }
inline void ParentChildShow(const Collision& a, int p, const std::vector<int>& childs) { ExtensionEntity::ParentChildShow(Go(a), p, childs); }
inline void ParentChildShow(const Collision& a, int p, std::string_view path) { ExtensionEntity::ParentChildShow(Go(a), p, path); }
inline void ParentChildHide(const Collision& a, int p, const std::vector<int>& childs) { ExtensionEntity::ParentChildHide(Go(a), p, childs); }
inline void ParentChildHide(const Collision& a, int p, std::string_view path) { ExtensionEntity::ParentChildHide(Go(a), p, path); }
// ############### HIERARCHY AND LIFE ###############
// Attaches the entity under parTf, keeping its world placement.
inline void Parent(const Collision& a, engine::Transform& parTf) { ExtensionEntity::Parent(Go(a), parTf); }
inline void SibIdx(const Collision& a, int i) { ExtensionEntity::SibIdx(Go(a), i); }
inline int SibIdx(const Collision& a) { return ExtensionEntity::SibIdx(Go(a)); }
inline void SibFirst(const Collision& a) { ExtensionEntity::SibFirst(Go(a)); }
inline void SibLast(const Collision& a) { ExtensionEntity::SibLast(Go(a)); }
// Destroys the entity t seconds from now (0: at the end of this frame).
inline void Destroy(const Collision& a, float t) { ExtensionEntity::Destroy(Go(a), t); }
// Destroys the entities of Childs<T>() at positions sta ... end - 1 (end < 0: to the last).
template <class T> void DestroyChilds(const Collision& a, int sta, int end) { ExtensionEntity::DestroyChilds<T>(Go(a), sta, end); }
// Destroys the direct children at positions sta ... end - 1 (end < 0: to the last).
inline void DestroyChilds(const Collision& a, int sta, int end) { ExtensionEntity::DestroyChilds(Go(a), sta, end); }
// ############### TRANSFORM OPERATIONS ###############
inline engine::Vec3 TfDir(const Collision& a, engine::Vec3 dir) { return ExtensionEntity::TfDir(Go(a), dir); }
inline engine::Vec3 TfDir(const Collision& a, float x, float y, float z) { return ExtensionEntity::TfDir(Go(a), x, y, z); }
inline engine::Vec3 TfInvDir(const Collision& a, engine::Vec3 dir) { return ExtensionEntity::TfInvDir(Go(a), dir); }
inline engine::Vec3 TfInvDir(const Collision& a, float x, float y, float z) { return ExtensionEntity::TfInvDir(Go(a), x, y, z); }
inline engine::Vec3 TfPnt(const Collision& a, engine::Vec3 pnt) { return ExtensionEntity::TfPnt(Go(a), pnt); }
inline engine::Vec3 TfPnt(const Collision& a, float x, float y, float z) { return ExtensionEntity::TfPnt(Go(a), x, y, z); }
inline engine::Vec3 TfInvPnt(const Collision& a, engine::Vec3 pnt) { return ExtensionEntity::TfInvPnt(Go(a), pnt); }
inline engine::Vec3 TfInvPnt(const Collision& a, float x, float y, float z) { return ExtensionEntity::TfInvPnt(Go(a), x, y, z); }
inline engine::Vec3 TfVec(const Collision& a, engine::Vec3 vec) { return ExtensionEntity::TfVec(Go(a), vec); }
inline engine::Vec3 TfVec(const Collision& a, float x, float y, float z) { return ExtensionEntity::TfVec(Go(a), x, y, z); }
inline engine::Vec3 TfInvVec(const Collision& a, engine::Vec3 vec) { return ExtensionEntity::TfInvVec(Go(a), vec); }
inline engine::Vec3 TfInvVec(const Collision& a, float x, float y, float z) { return ExtensionEntity::TfInvVec(Go(a), x, y, z); }
inline void TfLookAt(const Collision& a, const engine::Transform& tf) { ExtensionEntity::TfLookAt(Go(a), tf); }
inline void TfLookAt(const Collision& a, const engine::Transform& tf, engine::Vec3 up) { ExtensionEntity::TfLookAt(Go(a), tf, up); }
inline void TfLookAt(const Collision& a, engine::Vec3 pos) { ExtensionEntity::TfLookAt(Go(a), pos); }
inline void TfLookAt(const Collision& a, engine::Vec3 pos, engine::Vec3 up) { ExtensionEntity::TfLookAt(Go(a), pos, up); }
// Euler angles in degrees, about the entity's own axes (Self) or the world's.
inline void TfRot(const Collision& a, float x, float y, float z, engine::Space space = engine::Space::Self) { ExtensionEntity::TfRot(Go(a), x, y, z, space); }
inline void TfRot(const Collision& a, engine::Vec3 rot, engine::Space space = engine::Space::Self) { ExtensionEntity::TfRot(Go(a), rot, space); }
inline void TfRot(const Collision& a, engine::Vec3 axis, float ang, engine::Space space = engine::Space::Self) { ExtensionEntity::TfRot(Go(a), axis, ang, space); }
// Turns by ang degrees about the axis through pnt, moving the position with it.
inline void TfRotAround(const Collision& a, engine::Vec3 pnt, engine::Vec3 axis, float ang) { ExtensionEntity::TfRotAround(Go(a), pnt, axis, ang); }
inline void TfTra(const Collision& a, float x, float y, float z, engine::Space space = engine::Space::Self) { ExtensionEntity::TfTra(Go(a), x, y, z, space); }
inline void TfTra(const Collision& a, engine::Vec3 tra, engine::Space space = engine::Space::Self) { ExtensionEntity::TfTra(Go(a), tra, space); }
// Moves by the offset taken in relTo's axes.
inline void TfTra(const Collision& a, float x, float y, float z, const engine::Transform& relTo) { ExtensionEntity::TfTra(Go(a), x, y, z, relTo); }
inline void TfTra(const Collision& a, engine::Vec3 tra, const engine::Transform& relTo) { ExtensionEntity::TfTra(Go(a), tra, relTo); }
// ############### RENDERING ###############
// The renderer's own first material (private to this renderer); null without a renderer.
inline engine::Material* RenMat(const Collision& a) { return ExtensionEntity::RenMat(Go(a)); }
// The renderer's own materials; empty without a renderer.
inline std::vector<std::shared_ptr<engine::Material>> RenMats(const Collision& a) { return ExtensionEntity::RenMats(Go(a)); }
// Main colour ("_Color") or the named colour of RenMat(); without a renderer the setters
// do nothing and the getters give transparent black.
inline void RenMatCol(const Collision& a, engine::Color col) { ExtensionEntity::RenMatCol(Go(a), col); }
inline void RenMatCol(const Collision& a, std::string_view name, engine::Color col) { ExtensionEntity::RenMatCol(Go(a), name, col); }
inline engine::Color RenMatCol(const Collision& a) { return ExtensionEntity::RenMatCol(Go(a)); }
inline engine::Color RenMatCol(const Collision& a, std::string_view name) { return ExtensionEntity::RenMatCol(Go(a), name); }
// The materials of every renderer in Gca<Renderer>() (the entity's own appear twice).
inline std::vector<std::shared_ptr<engine::Material>> MatLis(const Collision& a) { return ExtensionEntity::MatLis(Go(a)); }
// MatLis() after switching each material to the Transparent rendering mode.
inline std::vector<std::shared_ptr<engine::Material>> MatLisTransparent(const Collision& a) { return ExtensionEntity::MatLisTransparent(Go(a)); }
// The colour of an image or text widget, else of a world text, else col.
inline engine::Color UiCol(const Collision& a, engine::Color col) { return ExtensionEntity::UiCol(Go(a), col); }
// The entity's rigid body, or null.
inline engine::Rigidbody* Rb(const Collision& a) { return ExtensionEntity::Rb(Go(a)); }
// Each flag is set when its argument is true, the others cleared.
inline void RbConstraints(const Collision& a, bool isFrzPosX, bool isFrzPosY, bool isFrzPosZ, bool isFrzRotX, bool isFrzRotY, bool isFrzRotZ) { ExtensionEntity::RbConstraints(Go(a), isFrzPosX, isFrzPosY, isFrzPosZ, isFrzRotX, isFrzRotY, isFrzRotZ); }
inline void RbFreezeAll(const Collision& a) { ExtensionEntity::RbFreezeAll(Go(a)); }
inline void RbFreezePos(const Collision& a) { ExtensionEntity::RbFreezePos(Go(a)); }
inline void RbFreezeRot(const Collision& a) { ExtensionEntity::RbFreezeRot(Go(a)); }
inline void RbNone(const Collision& a) { ExtensionEntity::RbNone(Go(a)); }
// Velocity := (0, 0, 0).
inline void RbV0(const Collision& a) { ExtensionEntity::RbV0(Go(a)); }
inline void RbUseG(const Collision& a, bool useGravity) { ExtensionEntity::RbUseG(Go(a), useGravity); }
inline void RbNoG(const Collision& a) { ExtensionEntity::RbNoG(Go(a)); }
// ############### TRANSFORM.POSITION ###############
// The world position.
inline engine::Vec3 Tp(const Collision& a) { return ExtensionEntity::Tp(Go(a)); }
// Sets the world position.
inline void Tp(const Collision& a, engine::Vec3 v) { ExtensionEntity::Tp(Go(a), v); }
// Sets the world position.
inline void Tp(const Collision& a, float x, float y, float z) { ExtensionEntity::Tp(Go(a), x, y, z); }
// Replaces x of the world position, keeping the rest.
inline void TpX(const Collision& a, float x) { ExtensionEntity::TpX(Go(a), x); }
// Replaces y of the world position, keeping the rest.
inline void TpY(const Collision& a, float y) { ExtensionEntity::TpY(Go(a), y); }
// Replaces z of the world position, keeping the rest.
inline void TpZ(const Collision& a, float z) { ExtensionEntity::TpZ(Go(a), z); }
// Replaces x and y of the world position, keeping the rest.
inline void TpXy(const Collision& a, float x, float y) { ExtensionEntity::TpXy(Go(a), x, y); }
// Replaces x and z of the world position, keeping the rest.
inline void TpXz(const Collision& a, float x, float z) { ExtensionEntity::TpXz(Go(a), x, z); }
// Replaces y and z of the world position, keeping the rest.
inline void TpYz(const Collision& a, float y, float z) { ExtensionEntity::TpYz(Go(a), y, z); }
// Adds v to the world position.
inline void TpD(const Collision& a, engine::Vec3 v) { ExtensionEntity::TpD(Go(a), v); }
// Adds (x, y, z) to the world position.
inline void TpD(const Collision& a, float x, float y, float z) { ExtensionEntity::TpD(Go(a), x, y, z); }
// Adds to x of the world position only.
inline void TpDx(const Collision& a, float x) { ExtensionEntity::TpDx(Go(a), x); }
// Adds to y of the world position only.
inline void TpDy(const Collision& a, float y) { ExtensionEntity::TpDy(Go(a), y); }
// Adds to z of the world position only.
inline void TpDz(const Collision& a, float z) { ExtensionEntity::TpDz(Go(a), z); }
// Adds to x and y of the world position only.
inline void TpDxy(const Collision& a, float x, float y) { ExtensionEntity::TpDxy(Go(a), x, y); }
// Adds to x and z of the world position only.
inline void TpDxz(const Collision& a, float x, float z) { ExtensionEntity::TpDxz(Go(a), x, z); }
// Adds to y and z of the world position only.
inline void TpDyz(const Collision& a, float y, float z) { ExtensionEntity::TpDyz(Go(a), y, z); }
// ############### TRANSFORM.LOCALPOSITION ###############
// The local position.
inline engine::Vec3 Tlp(const Collision& a) { return ExtensionEntity::Tlp(Go(a)); }
// Sets the local position.
inline void Tlp(const Collision& a, engine::Vec3 v) { ExtensionEntity::Tlp(Go(a), v); }
// Sets the local position.
inline void Tlp(const Collision& a, float x, float y, float z) { ExtensionEntity::Tlp(Go(a), x, y, z); }
// Replaces x of the local position, keeping the rest.
inline void TlpX(const Collision& a, float x) { ExtensionEntity::TlpX(Go(a), x); }
// Replaces y of the local position, keeping the rest.
inline void TlpY(const Collision& a, float y) { ExtensionEntity::TlpY(Go(a), y); }
// Replaces z of the local position, keeping the rest.
inline void TlpZ(const Collision& a, float z) { ExtensionEntity::TlpZ(Go(a), z); }
// Replaces x and y of the local position, keeping the rest.
inline void TlpXy(const Collision& a, float x, float y) { ExtensionEntity::TlpXy(Go(a), x, y); }
// Replaces x and z of the local position, keeping the rest.
inline void TlpXz(const Collision& a, float x, float z) { ExtensionEntity::TlpXz(Go(a), x, z); }
// Replaces y and z of the local position, keeping the rest.
inline void TlpYz(const Collision& a, float y, float z) { ExtensionEntity::TlpYz(Go(a), y, z); }
// Adds v to the local position.
inline void TlpD(const Collision& a, engine::Vec3 v) { ExtensionEntity::TlpD(Go(a), v); }
// Adds (x, y, z) to the local position.
inline void TlpD(const Collision& a, float x, float y, float z) { ExtensionEntity::TlpD(Go(a), x, y, z); }
// Adds to x of the local position only.
inline void TlpDx(const Collision& a, float x) { ExtensionEntity::TlpDx(Go(a), x); }
// Adds to y of the local position only.
inline void TlpDy(const Collision& a, float y) { ExtensionEntity::TlpDy(Go(a), y); }
// Adds to z of the local position only.
inline void TlpDz(const Collision& a, float z) { ExtensionEntity::TlpDz(Go(a), z); }
// Adds to x and y of the local position only.
inline void TlpDxy(const Collision& a, float x, float y) { ExtensionEntity::TlpDxy(Go(a), x, y); }
// Adds to x and z of the local position only.
inline void TlpDxz(const Collision& a, float x, float z) { ExtensionEntity::TlpDxz(Go(a), x, z); }
// Adds to y and z of the local position only.
inline void TlpDyz(const Collision& a, float y, float z) { ExtensionEntity::TlpDyz(Go(a), y, z); }
// ############### TRANSFORM.ROTATION ###############
// The world rotation.
inline engine::Quat Tr(const Collision& a) { return ExtensionEntity::Tr(Go(a)); }
// Sets the world rotation.
inline void Tr(const Collision& a, engine::Quat q) { ExtensionEntity::Tr(Go(a), q); }
// ############### TRANSFORM.LOCALROTATION ###############
// The local rotation.
inline engine::Quat Tlr(const Collision& a) { return ExtensionEntity::Tlr(Go(a)); }
// Sets the local rotation.
inline void Tlr(const Collision& a, engine::Quat q) { ExtensionEntity::Tlr(Go(a), q); }
// ############### TRANSFORM.LOSSYSCALE ###############
// The world (lossy) scale.
inline engine::Vec3 Ts(const Collision& a) { return ExtensionEntity::Ts(Go(a)); }
// ############### TRANSFORM.LOCALSCALE ###############
// The local scale.
inline engine::Vec3 Tls(const Collision& a) { return ExtensionEntity::Tls(Go(a)); }
// Sets the local scale.
inline void Tls(const Collision& a, engine::Vec3 v) { ExtensionEntity::Tls(Go(a), v); }
// Sets the local scale.
inline void Tls(const Collision& a, float x, float y, float z) { ExtensionEntity::Tls(Go(a), x, y, z); }
// Replaces x of the local scale, keeping the rest.
inline void TlsX(const Collision& a, float x) { ExtensionEntity::TlsX(Go(a), x); }
// Replaces y of the local scale, keeping the rest.
inline void TlsY(const Collision& a, float y) { ExtensionEntity::TlsY(Go(a), y); }
// Replaces z of the local scale, keeping the rest.
inline void TlsZ(const Collision& a, float z) { ExtensionEntity::TlsZ(Go(a), z); }
// Replaces x and y of the local scale, keeping the rest.
inline void TlsXy(const Collision& a, float x, float y) { ExtensionEntity::TlsXy(Go(a), x, y); }
// Replaces x and z of the local scale, keeping the rest.
inline void TlsXz(const Collision& a, float x, float z) { ExtensionEntity::TlsXz(Go(a), x, z); }
// Replaces y and z of the local scale, keeping the rest.
inline void TlsYz(const Collision& a, float y, float z) { ExtensionEntity::TlsYz(Go(a), y, z); }
// Adds v to the local scale.
inline void TlsD(const Collision& a, engine::Vec3 v) { ExtensionEntity::TlsD(Go(a), v); }
// Adds (x, y, z) to the local scale.
inline void TlsD(const Collision& a, float x, float y, float z) { ExtensionEntity::TlsD(Go(a), x, y, z); }
// Adds to x of the local scale only.
inline void TlsDx(const Collision& a, float x) { ExtensionEntity::TlsDx(Go(a), x); }
// Adds to y of the local scale only.
inline void TlsDy(const Collision& a, float y) { ExtensionEntity::TlsDy(Go(a), y); }
// Adds to z of the local scale only.
inline void TlsDz(const Collision& a, float z) { ExtensionEntity::TlsDz(Go(a), z); }
// Adds to x and y of the local scale only.
inline void TlsDxy(const Collision& a, float x, float y) { ExtensionEntity::TlsDxy(Go(a), x, y); }
// Adds to x and z of the local scale only.
inline void TlsDxz(const Collision& a, float x, float z) { ExtensionEntity::TlsDxz(Go(a), x, z); }
// Adds to y and z of the local scale only.
inline void TlsDyz(const Collision& a, float y, float z) { ExtensionEntity::TlsDyz(Go(a), y, z); }
// ############### TRANSFORM.EULERANGLES ###############
// The world Euler angles.
inline engine::Vec3 Te(const Collision& a) { return ExtensionEntity::Te(Go(a)); }
// Sets the world Euler angles.
inline void Te(const Collision& a, engine::Vec3 v) { ExtensionEntity::Te(Go(a), v); }
// Sets the world Euler angles.
inline void Te(const Collision& a, float x, float y, float z) { ExtensionEntity::Te(Go(a), x, y, z); }
// Replaces x of the world Euler angles, keeping the rest.
inline void TeX(const Collision& a, float x) { ExtensionEntity::TeX(Go(a), x); }
// Replaces y of the world Euler angles, keeping the rest.
inline void TeY(const Collision& a, float y) { ExtensionEntity::TeY(Go(a), y); }
// Replaces z of the world Euler angles, keeping the rest.
inline void TeZ(const Collision& a, float z) { ExtensionEntity::TeZ(Go(a), z); }
// Replaces x and y of the world Euler angles, keeping the rest.
inline void TeXy(const Collision& a, float x, float y) { ExtensionEntity::TeXy(Go(a), x, y); }
// Replaces x and z of the world Euler angles, keeping the rest.
inline void TeXz(const Collision& a, float x, float z) { ExtensionEntity::TeXz(Go(a), x, z); }
// Replaces y and z of the world Euler angles, keeping the rest.
inline void TeYz(const Collision& a, float y, float z) { ExtensionEntity::TeYz(Go(a), y, z); }
// Adds v to the world Euler angles.
inline void TeD(const Collision& a, engine::Vec3 v) { ExtensionEntity::TeD(Go(a), v); }
// Adds (x, y, z) to the world Euler angles.
inline void TeD(const Collision& a, float x, float y, float z) { ExtensionEntity::TeD(Go(a), x, y, z); }
// Adds to x of the world Euler angles only.
inline void TeDx(const Collision& a, float x) { ExtensionEntity::TeDx(Go(a), x); }
// Adds to y of the world Euler angles only.
inline void TeDy(const Collision& a, float y) { ExtensionEntity::TeDy(Go(a), y); }
// Adds to z of the world Euler angles only.
inline void TeDz(const Collision& a, float z) { ExtensionEntity::TeDz(Go(a), z); }
// Adds to x and y of the world Euler angles only.
inline void TeDxy(const Collision& a, float x, float y) { ExtensionEntity::TeDxy(Go(a), x, y); }
// Adds to x and z of the world Euler angles only.
inline void TeDxz(const Collision& a, float x, float z) { ExtensionEntity::TeDxz(Go(a), x, z); }
// Adds to y and z of the world Euler angles only.
inline void TeDyz(const Collision& a, float y, float z) { ExtensionEntity::TeDyz(Go(a), y, z); }
// ############### TRANSFORM.LOCALEULERANGLES ###############
// The local Euler angles.
inline engine::Vec3 Tle(const Collision& a) { return ExtensionEntity::Tle(Go(a)); }
// Sets the local Euler angles.
inline void Tle(const Collision& a, engine::Vec3 v) { ExtensionEntity::Tle(Go(a), v); }
// Sets the local Euler angles.
inline void Tle(const Collision& a, float x, float y, float z) { ExtensionEntity::Tle(Go(a), x, y, z); }
// Replaces x of the local Euler angles, keeping the rest.
inline void TleX(const Collision& a, float x) { ExtensionEntity::TleX(Go(a), x); }
// Replaces y of the local Euler angles, keeping the rest.
inline void TleY(const Collision& a, float y) { ExtensionEntity::TleY(Go(a), y); }
// Replaces z of the local Euler angles, keeping the rest.
inline void TleZ(const Collision& a, float z) { ExtensionEntity::TleZ(Go(a), z); }
// Replaces x and y of the local Euler angles, keeping the rest.
inline void TleXy(const Collision& a, float x, float y) { ExtensionEntity::TleXy(Go(a), x, y); }
// Replaces x and z of the local Euler angles, keeping the rest.
inline void TleXz(const Collision& a, float x, float z) { ExtensionEntity::TleXz(Go(a), x, z); }
// Replaces y and z of the local Euler angles, keeping the rest.
inline void TleYz(const Collision& a, float y, float z) { ExtensionEntity::TleYz(Go(a), y, z); }
// Adds v to the local Euler angles.
inline void TleD(const Collision& a, engine::Vec3 v) { ExtensionEntity::TleD(Go(a), v); }
// Adds (x, y, z) to the local Euler angles.
inline void TleD(const Collision& a, float x, float y, float z) { ExtensionEntity::TleD(Go(a), x, y, z); }
// Adds to x of the local Euler angles only.
inline void TleDx(const Collision& a, float x) { ExtensionEntity::TleDx(Go(a), x); }
// Adds to y of the local Euler angles only.
inline void TleDy(const Collision& a, float y) { ExtensionEntity::TleDy(Go(a), y); }
// Adds to z of the local Euler angles only.
inline void TleDz(const Collision& a, float z) { ExtensionEntity::TleDz(Go(a), z); }
// Adds to x and y of the local Euler angles only.
inline void TleDxy(const Collision& a, float x, float y) { ExtensionEntity::TleDxy(Go(a), x, y); }
// Adds to x and z of the local Euler angles only.
inline void TleDxz(const Collision& a, float x, float z) { ExtensionEntity::TleDxz(Go(a), x, z); }
// Adds to y and z of the local Euler angles only.
inline void TleDyz(const Collision& a, float y, float z) { ExtensionEntity::TleDyz(Go(a), y, z); }

}  // namespace ExtensionCollision
// clang-format on
