// ExtensionEntity: index paths and ancestor levels, activation, hierarchy and life,
// placement mapping and movement, renderer materials and interface colours.
#include "toolkit/extensions/ExtensionEntity.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/render/Renderers.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "toolkit/curves/Mat.h"
#include "toolkit/extensions/ExtensionArray.h"
#include "toolkit/extensions/ExtensionString.h"
#include "toolkit/extensions/ExtensionTypeCast.h"

using namespace engine;

namespace ExtensionEntity {

namespace {

// Cuts the text at each run of non-digits, so "2/0/13" gives 2, 0, 13, and any separator works. A
// minus sign counts as a separator too, so a negative index can't be written in a path.
std::vector<int> PathIndices(std::string_view path) {
  return ExtensionArray::Parse(ExtensionString::RgxSplit(path, "\\D+"),
                               [](std::string_view s) { return ExtensionTypeCast::I(s); });
}

// Passes null through, which lets the Go variants wrap any Transform lookup without a check of
// their own.
Entity* EntityOf(Transform* t) { return t ? &t->entity() : nullptr; }

// The activation operations need their target: a missing one is a fault of the caller.
Entity& Required(Entity* e, std::string_view what) {
  // The text is built only on failure; what is turned into a std::string first because a string
  // literal and a string_view can't be joined with +.
  if (!e) throw ProgrammingError("ExtensionEntity: no " + std::string(what) + " to switch on or off");
  return *e;
}

}  // namespace

// ---- lookup ----------------------------------------------------------------

Transform* Parent(Entity& go, int p) {
  // Climbs p + 1 levels, so p = 0 is the direct parent. With p = 2 the test sees moves = 1, 2, 3
  // and stops after the third step. The body runs before the test, so a negative p also gives the
  // direct parent. Running past the root ends the loop with null.
  Transform* t = &go.transform();
  int moves = 0;
  do {
    t = t->parent();
    ++moves;
  } while (t && moves <= p);
  return t;
}

Entity* ParentGo(Entity& go, int p) { return EntityOf(Parent(go, p)); }

// Each index picks a child of the transform reached so far: {1, 0} is the first child of the
// second child. An empty list gives go's own transform, not null.
Transform* Child(Entity& go, const std::vector<int>& childs) {
  Transform* t = &go.transform();
  for (int i : childs) {
    t = t->GetChild(i);
    // Stops at the first missing step, since the next round would call GetChild through a null
    // pointer.
    if (!t) return nullptr;
  }
  return t;
}

// The path holds child positions, not names; Find is the lookup by name.
Transform* Child(Entity& go, std::string_view path) { return Child(go, PathIndices(path)); }
Entity* ChildGo(Entity& go, const std::vector<int>& childs) { return EntityOf(Child(go, childs)); }
Entity* ChildGo(Entity& go, std::string_view path) { return EntityOf(Child(go, path)); }

// Climbs first, then descends from the ancestor reached. With p = 0 and childs {1, 0} the result
// is the first child of the entity at position 1 under go's parent. An empty childs gives the
// ancestor itself, and null comes back when either half fails.
Transform* ParentChild(Entity& go, int p, const std::vector<int>& childs) {
  Entity* parent = ParentGo(go, p);
  return parent ? Child(*parent, childs) : nullptr;
}

Transform* ParentChild(Entity& go, int p, std::string_view path) { return ParentChild(go, p, PathIndices(path)); }
Entity* ParentChildGo(Entity& go, int p, const std::vector<int>& childs) {
  return EntityOf(ParentChild(go, p, childs));
}
Entity* ParentChildGo(Entity& go, int p, std::string_view path) { return EntityOf(ParentChild(go, p, path)); }

// The index counts among all the parent's children, go included, so go's own index returns go. An
// entity without a parent has no siblings here and gives null.
Transform* Sibling(Entity& go, int i) {
  Transform* parent = go.transform().parent();
  return parent ? parent->GetChild(i) : nullptr;
}

Entity* SiblingGo(Entity& go, int i) { return EntityOf(Sibling(go, i)); }

std::vector<Transform*> Childs(Entity& go) { return go.transform().children(); }

// Builds a separate list of the direct children only, which DestroyChilds relies on to hold its
// targets while it destroys them.
std::vector<Entity*> ChildGos(Entity& go) {
  std::vector<Entity*> out;
  for (Transform* c : go.transform().children()) out.push_back(&c->entity());
  return out;
}

Transform* Find(Entity& go, std::string_view name) { return go.transform().Find(name); }
Entity* FindGo(Entity& go, std::string_view name) { return EntityOf(Find(go, name)); }
bool Tag(Entity& go, std::string_view tag) { return go.CompareTag(tag); }

// Takes a Ref instead of an Entity& because the entity may be gone; the null test must come first,
// as the other two read through e. An entity already marked for destruction counts as not enabled
// even if its flag is still set.
bool Enabled(const Ref<Entity>& go) {
  Entity* e = go.Get();
  return e && !e->IsDestroying() && e->activeSelf();
}

// ---- activation ------------------------------------------------------------

void Active(Entity& go, bool b) { go.SetActive(b); }
void Show(Entity& go) { go.SetActive(true); }
void Hide(Entity& go) { go.SetActive(false); }
// Throws ProgrammingError through Required when the target is missing, unlike the lookups, which
// return null. Show and Hide variants go through the Active ones and so throw as well.
void SiblingActive(Entity& go, bool b, int i) { Required(SiblingGo(go, i), "sibling").SetActive(b); }
void SiblingShow(Entity& go, int i) { SiblingActive(go, true, i); }
void SiblingHide(Entity& go, int i) { SiblingActive(go, false, i); }
void ParentActive(Entity& go, bool b, int p) { Required(ParentGo(go, p), "ancestor").SetActive(b); }
void ParentShow(Entity& go, int p) { ParentActive(go, true, p); }
void ParentHide(Entity& go, int p) { ParentActive(go, false, p); }
// An empty childs resolves to go, so this then switches go itself and does not throw.
void ChildActive(Entity& go, bool b, const std::vector<int>& childs) {
  Required(ChildGo(go, childs), "child").SetActive(b);
}
void ChildActive(Entity& go, bool b, std::string_view path) { Required(ChildGo(go, path), "child").SetActive(b); }
void ChildShow(Entity& go, const std::vector<int>& childs) { ChildActive(go, true, childs); }
void ChildShow(Entity& go, std::string_view path) { ChildActive(go, true, path); }
void ChildHide(Entity& go, const std::vector<int>& childs) { ChildActive(go, false, childs); }
void ChildHide(Entity& go, std::string_view path) { ChildActive(go, false, path); }
void ParentChildActive(Entity& go, bool b, int p, const std::vector<int>& childs) {
  // A missing ancestor and a missing child both end up as null here, so the error message doesn't
  // tell which half of the route failed.
  Required(ParentChildGo(go, p, childs), "descendant").SetActive(b);
}
void ParentChildActive(Entity& go, bool b, int p, std::string_view path) {
  Required(ParentChildGo(go, p, path), "descendant").SetActive(b);
}
void ParentChildShow(Entity& go, int p, const std::vector<int>& childs) { ParentChildActive(go, true, p, childs); }
void ParentChildShow(Entity& go, int p, std::string_view path) { ParentChildActive(go, true, p, path); }
void ParentChildHide(Entity& go, int p, const std::vector<int>& childs) { ParentChildActive(go, false, p, childs); }
void ParentChildHide(Entity& go, int p, std::string_view path) { ParentChildActive(go, false, p, path); }

// ---- hierarchy and life ----------------------------------------------------

void Parent(Entity& go, Transform& parTf) { go.transform().SetParent(&parTf, true); }
void SibIdx(Entity& go, int i) { go.transform().SetSiblingIndex(i); }
int SibIdx(Entity& go) { return go.transform().GetSiblingIndex(); }
void SibFirst(Entity& go) { go.transform().SetAsFirstSibling(); }
void SibLast(Entity& go) { go.transform().SetAsLastSibling(); }
void Destroy(Entity& go, float t) { go.world().Destroy(go, t); }

void DestroyChilds(Entity& go, int sta, int end) {
  std::vector<Entity*> kids = ChildGos(go);
  // Turns sta and end into a half-open range over the list: with five children, sta = 1 and end =
  // 3 destroy positions 1 and 2, while end = -1 destroys 1 to 4.
  auto [from, to] = detail::Span(static_cast<int>(kids.size()), sta, end);
  for (int i = from; i < to; ++i) go.world().Destroy(*kids[i]);
}

// ---- transform operations ----------------------------------------------------

Vec3 TfDir(Entity& go, Vec3 dir) { return go.transform().TransformDirection(dir); }
// The three-float forms only pack a Vec3 and call the overload above, so both forms give the same
// result.
Vec3 TfDir(Entity& go, float x, float y, float z) { return TfDir(go, Vec3{x, y, z}); }
Vec3 TfInvDir(Entity& go, Vec3 dir) { return go.transform().InverseTransformDirection(dir); }
Vec3 TfInvDir(Entity& go, float x, float y, float z) { return TfInvDir(go, Vec3{x, y, z}); }
Vec3 TfPnt(Entity& go, Vec3 pnt) { return go.transform().TransformPoint(pnt); }
Vec3 TfPnt(Entity& go, float x, float y, float z) { return TfPnt(go, Vec3{x, y, z}); }
Vec3 TfInvPnt(Entity& go, Vec3 pnt) { return go.transform().InverseTransformPoint(pnt); }
Vec3 TfInvPnt(Entity& go, float x, float y, float z) { return TfInvPnt(go, Vec3{x, y, z}); }
Vec3 TfVec(Entity& go, Vec3 vec) { return go.transform().TransformVector(vec); }
Vec3 TfVec(Entity& go, float x, float y, float z) { return TfVec(go, Vec3{x, y, z}); }
Vec3 TfInvVec(Entity& go, Vec3 vec) { return go.transform().InverseTransformVector(vec); }
Vec3 TfInvVec(Entity& go, float x, float y, float z) { return TfInvVec(go, Vec3{x, y, z}); }
void TfLookAt(Entity& go, const Transform& tf) { go.transform().LookAt(tf); }
void TfLookAt(Entity& go, const Transform& tf, Vec3 up) { go.transform().LookAt(tf, up); }
void TfLookAt(Entity& go, Vec3 pos) { go.transform().LookAt(pos); }
void TfLookAt(Entity& go, Vec3 pos, Vec3 up) { go.transform().LookAt(pos, up); }
void TfRot(Entity& go, float x, float y, float z, Space space) { go.transform().Rotate(Vec3{x, y, z}, space); }
void TfRot(Entity& go, Vec3 rot, Space space) { go.transform().Rotate(rot, space); }
void TfRot(Entity& go, Vec3 axis, float ang, Space space) { go.transform().Rotate(axis, ang, space); }
void TfRotAround(Entity& go, Vec3 pnt, Vec3 axis, float ang) { go.transform().RotateAround(pnt, axis, ang); }
void TfTra(Entity& go, float x, float y, float z, Space space) { go.transform().Translate(Vec3{x, y, z}, space); }
void TfTra(Entity& go, Vec3 tra, Space space) { go.transform().Translate(tra, space); }
void TfTra(Entity& go, float x, float y, float z, const Transform& relTo) { TfTra(go, Vec3{x, y, z}, relTo); }
void TfTra(Entity& go, Vec3 tra, const Transform& relTo) {
  // The offset is first turned into world axes by relTo, then applied in world space. Passing
  // Space::Self would turn it a second time, by go's own rotation.
  go.transform().Translate(relTo.TransformDirection(tra), Space::World);
}

// ---- rendering -------------------------------------------------------------

Material* RenMat(Entity& go) {
  // The returned pointer is borrowed and shouldn't be deleted by the caller, whereas RenMats hands
  // out shared pointers that keep their materials alive.
  Renderer* r = go.GetComponent<Renderer>();
  return r ? &r->material() : nullptr;
}

std::vector<std::shared_ptr<Material>> RenMats(Entity& go) {
  Renderer* r = go.GetComponent<Renderer>();
  return r ? r->materials() : std::vector<std::shared_ptr<Material>>{};
}

void RenMatCol(Entity& go, Color col) { RenMatCol(go, "_Color", col); }
void RenMatCol(Entity& go, std::string_view name, Color col) {
  // A missing renderer is skipped silently here, in contrast to the activation operations, which
  // throw.
  if (Material* m = RenMat(go)) m->SetColor(name, col);
}
Color RenMatCol(Entity& go) { return RenMatCol(go, "_Color"); }
Color RenMatCol(Entity& go, std::string_view name) {
  Material* m = RenMat(go);
  // Clear is also a colour a material can really have, so callers who must tell the cases apart
  // should test RenMat for null.
  return m ? m->GetColor(name) : Color::Clear();
}

std::vector<std::shared_ptr<Material>> MatLis(Entity& go) {
  std::vector<std::shared_ptr<Material>> out;
  // Duplicates from Gca are kept: if go's one renderer has two materials, those two take four
  // places in the result. Code that walks the list to add or scale a value would do so twice on
  // them.
  for (Renderer* r : Gca<Renderer>(go))
    for (const std::shared_ptr<Material>& m : r->materials()) out.push_back(m);
  return out;
}

std::vector<std::shared_ptr<Material>> MatLisTransparent(Entity& go) {
  // Works on MatLis's list, so a material may be switched more than once; each pass asks for the
  // same mode.
  std::vector<std::shared_ptr<Material>> out = MatLis(go);
  // Empty material slots are skipped for the switch but stay in the returned list, so callers must
  // still check each entry for null.
  for (const std::shared_ptr<Material>& m : out)
    if (m) Mat::RenMode(*m, RenderingMode::Transparent);
  return out;
}

// Images and text widgets are both Graphics; world texts (plain or rich) are TextMeshes.
Color UiCol(Entity& go, Color col) {
  // The order decides: an entity with both components reports the Graphic's colour, and col is
  // returned only when it has neither.
  if (Graphic* g = go.GetComponent<Graphic>()) return g->color;
  if (TextMesh* t = go.GetComponent<TextMesh>()) return t->color;
  return col;
}

}  // namespace ExtensionEntity
