// ExtensionEntity: short operations on an entity (the receiver comes first): lookups by
// kind, index path, level and name; activation; hierarchy and life; placement; materials.
#pragma once
// One declaration a line: the source generator mirrors this file, the rigid-body section
// (ExtensionEntityRb.h) and the transform section (ExtensionEntityTf.h), in that order,
// into ExtensionComponent, ExtensionCollision and ExtensionCollision2D.
//
// Index paths: child indices applied from the entity downward ([2, 0] is the first child
// of the third child); as text, every run of non-digits separates two indices ("2/0",
// "2 0", "c2c0"), and a text without digits is the entity itself. Parent level p climbs
// p + 1 steps (0 the parent, 1 the grandparent). "Of type T" may name engine::Transform,
// the placement node every entity has. A lookup that finds nothing gives null; the
// activation operations need their target to exist (a ProgrammingError otherwise).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/render/Material.h"
#include "engine/scene/Entity.h"

// clang-format off
namespace ExtensionEntity {

// ############### LOOKUP ###############
template <class T> T* Gc(engine::Entity& go);
template <class T> T* Gcic(engine::Entity& go);
template <class T> T* Gcip(engine::Entity& go);
template <class T> std::vector<T*> Gcs(engine::Entity& go);
template <class T> std::vector<T*> Gcsic(engine::Entity& go);
template <class T> std::vector<T*> Gcsip(engine::Entity& go);
// Its own components of type T followed by Gcsic (so its own appear twice), or Gcsic alone.
template <class T> std::vector<T*> Gca(engine::Entity& go);
template <class T> bool Contains(engine::Entity& go);
engine::Transform* Parent(engine::Entity& go, int p);
engine::Entity* ParentGo(engine::Entity& go, int p);
template <class T> T* Parent(engine::Entity& go, int p);
engine::Transform* Child(engine::Entity& go, const std::vector<int>& childs);
engine::Transform* Child(engine::Entity& go, std::string_view path);
engine::Entity* ChildGo(engine::Entity& go, const std::vector<int>& childs);
engine::Entity* ChildGo(engine::Entity& go, std::string_view path);
template <class T> T* Child(engine::Entity& go, const std::vector<int>& childs);
template <class T> T* Child(engine::Entity& go, std::string_view path);
engine::Transform* ParentChild(engine::Entity& go, int p, const std::vector<int>& childs);
engine::Transform* ParentChild(engine::Entity& go, int p, std::string_view path);
engine::Entity* ParentChildGo(engine::Entity& go, int p, const std::vector<int>& childs);
engine::Entity* ParentChildGo(engine::Entity& go, int p, std::string_view path);
template <class T> T* ParentChild(engine::Entity& go, int p, const std::vector<int>& childs);
template <class T> T* ParentChild(engine::Entity& go, int p, std::string_view path);
engine::Transform* Sibling(engine::Entity& go, int i);
engine::Entity* SiblingGo(engine::Entity& go, int i);
template <class T> T* Sibling(engine::Entity& go, int i);
std::vector<engine::Transform*> Childs(engine::Entity& go);
std::vector<engine::Entity*> ChildGos(engine::Entity& go);
// For each direct child in order that has a component of type T, that component.
template <class T> std::vector<T*> Childs(engine::Entity& go);
// By name, or by a slash path of names, below this entity.
engine::Transform* Find(engine::Entity& go, std::string_view name);
engine::Entity* FindGo(engine::Entity& go, std::string_view name);
template <class T> T* Find(engine::Entity& go, std::string_view name);
bool Tag(engine::Entity& go, std::string_view tag);
// The entity still exists (not destroyed) and its own active flag is set.
bool Enabled(const engine::Ref<engine::Entity>& go);

// ############### ACTIVATION ###############
void Active(engine::Entity& go, bool b);
void Show(engine::Entity& go);
void Hide(engine::Entity& go);
void SiblingActive(engine::Entity& go, bool b, int i);
void SiblingShow(engine::Entity& go, int i);
void SiblingHide(engine::Entity& go, int i);
void ParentActive(engine::Entity& go, bool b, int p);
void ParentShow(engine::Entity& go, int p);
void ParentHide(engine::Entity& go, int p);
void ChildActive(engine::Entity& go, bool b, const std::vector<int>& childs);
void ChildActive(engine::Entity& go, bool b, std::string_view path);
void ChildShow(engine::Entity& go, const std::vector<int>& childs);
void ChildShow(engine::Entity& go, std::string_view path);
void ChildHide(engine::Entity& go, const std::vector<int>& childs);
void ChildHide(engine::Entity& go, std::string_view path);
void ParentChildActive(engine::Entity& go, bool b, int p, const std::vector<int>& childs);
void ParentChildActive(engine::Entity& go, bool b, int p, std::string_view path);
void ParentChildShow(engine::Entity& go, int p, const std::vector<int>& childs);
void ParentChildShow(engine::Entity& go, int p, std::string_view path);
void ParentChildHide(engine::Entity& go, int p, const std::vector<int>& childs);
void ParentChildHide(engine::Entity& go, int p, std::string_view path);

// ############### HIERARCHY AND LIFE ###############
// Attaches the entity under parTf, keeping its world placement.
void Parent(engine::Entity& go, engine::Transform& parTf);
void SibIdx(engine::Entity& go, int i);
int SibIdx(engine::Entity& go);
void SibFirst(engine::Entity& go);
void SibLast(engine::Entity& go);
// Destroys the entity t seconds from now (0: at the end of this frame).
void Destroy(engine::Entity& go, float t);
// Destroys the entities of Childs<T>() at positions sta ... end - 1 (end < 0: to the last).
template <class T> void DestroyChilds(engine::Entity& go, int sta, int end);
// Destroys the direct children at positions sta ... end - 1 (end < 0: to the last).
void DestroyChilds(engine::Entity& go, int sta, int end);

// ############### TRANSFORM OPERATIONS ###############
engine::Vec3 TfDir(engine::Entity& go, engine::Vec3 dir);
engine::Vec3 TfDir(engine::Entity& go, float x, float y, float z);
engine::Vec3 TfInvDir(engine::Entity& go, engine::Vec3 dir);
engine::Vec3 TfInvDir(engine::Entity& go, float x, float y, float z);
engine::Vec3 TfPnt(engine::Entity& go, engine::Vec3 pnt);
engine::Vec3 TfPnt(engine::Entity& go, float x, float y, float z);
engine::Vec3 TfInvPnt(engine::Entity& go, engine::Vec3 pnt);
engine::Vec3 TfInvPnt(engine::Entity& go, float x, float y, float z);
engine::Vec3 TfVec(engine::Entity& go, engine::Vec3 vec);
engine::Vec3 TfVec(engine::Entity& go, float x, float y, float z);
engine::Vec3 TfInvVec(engine::Entity& go, engine::Vec3 vec);
engine::Vec3 TfInvVec(engine::Entity& go, float x, float y, float z);
void TfLookAt(engine::Entity& go, const engine::Transform& tf);
void TfLookAt(engine::Entity& go, const engine::Transform& tf, engine::Vec3 up);
void TfLookAt(engine::Entity& go, engine::Vec3 pos);
void TfLookAt(engine::Entity& go, engine::Vec3 pos, engine::Vec3 up);
// Euler angles in degrees, about the entity's own axes (Self) or the world's.
void TfRot(engine::Entity& go, float x, float y, float z, engine::Space space = engine::Space::Self);
void TfRot(engine::Entity& go, engine::Vec3 rot, engine::Space space = engine::Space::Self);
void TfRot(engine::Entity& go, engine::Vec3 axis, float ang, engine::Space space = engine::Space::Self);
// Turns by ang degrees about the axis through pnt, moving the position with it.
void TfRotAround(engine::Entity& go, engine::Vec3 pnt, engine::Vec3 axis, float ang);
void TfTra(engine::Entity& go, float x, float y, float z, engine::Space space = engine::Space::Self);
void TfTra(engine::Entity& go, engine::Vec3 tra, engine::Space space = engine::Space::Self);
// Moves by the offset taken in relTo's axes.
void TfTra(engine::Entity& go, float x, float y, float z, const engine::Transform& relTo);
void TfTra(engine::Entity& go, engine::Vec3 tra, const engine::Transform& relTo);

// ############### RENDERING ###############
// The renderer's own first material (private to this renderer); null without a renderer.
engine::Material* RenMat(engine::Entity& go);
// The renderer's own materials; empty without a renderer.
std::vector<std::shared_ptr<engine::Material>> RenMats(engine::Entity& go);
// Main colour ("_Color") or the named colour of RenMat(); without a renderer the setters
// do nothing and the getters give transparent black.
void RenMatCol(engine::Entity& go, engine::Color col);
void RenMatCol(engine::Entity& go, std::string_view name, engine::Color col);
engine::Color RenMatCol(engine::Entity& go);
engine::Color RenMatCol(engine::Entity& go, std::string_view name);
// The materials of every renderer in Gca<Renderer>() (the entity's own appear twice).
std::vector<std::shared_ptr<engine::Material>> MatLis(engine::Entity& go);
// MatLis() after switching each material to the Transparent rendering mode.
std::vector<std::shared_ptr<engine::Material>> MatLisTransparent(engine::Entity& go);
// The colour of an image or text widget, else of a world text, else col.
engine::Color UiCol(engine::Entity& go, engine::Color col);

}  // namespace ExtensionEntity
// clang-format on

#include "toolkit/extensions/ExtensionEntityRb.h"
#include "toolkit/extensions/ExtensionEntityTemplates.h"
#include "toolkit/extensions/ExtensionEntityTf.h"
