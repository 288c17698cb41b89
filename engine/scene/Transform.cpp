// Transform: cached world placement, reparenting and sibling order.
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/scene/Entity.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
uint64_t nextStamp = 2;

// child = parent * local for affine matrices (bottom row 0 0 0 1): each child column
// is a blend of the parent's columns, four lanes at a time, with no full 4x4 product.
// This is the hot path of deep hierarchies.
using Lanes = float __attribute__((vector_size(16)));

Lanes Column(const Mat4& m, int c) {
  Lanes r;
  std::memcpy(&r, m.m[c], sizeof r);
  return r;
}

// The translation column of a * b; the same sums in the same order as the full product
// below, so rebuilding only this column gives bit for bit what a full rebuild gives.
Lanes TranslationOf(const Mat4& a, const Mat4& b) {
  return Column(a, 0) * b.m[3][0] + Column(a, 1) * b.m[3][1] + Column(a, 2) * b.m[3][2] + Column(a, 3);
}

void Multiply(const Mat4& a, const Mat4& b, Mat4& out) {
  const Lanes a0 = Column(a, 0), a1 = Column(a, 1), a2 = Column(a, 2);
  Lanes cols[4];
  for (int c = 0; c < 3; ++c) cols[c] = a0 * b.m[c][0] + a1 * b.m[c][1] + a2 * b.m[c][2];
  cols[3] = TranslationOf(a, b);
  std::memcpy(out.m, cols, sizeof cols);
}
}  // namespace

// Two caches, each with its own flag: the matrix (positions, points) and the world
// rotation and scale. Invariant: a transform's descendants are at least as stale as it
// is, so invalidation can stop at the first node that already is.
void Transform::Invalidate() {
  if (stale_ == Stale::Matrix && rotationDirty_) return;
  stale_ = Stale::Matrix;
  rotationDirty_ = true;
  for (Transform* c : children_) c->Invalidate();
}

// A move changes no world rotation or scale below it: only the translation columns of
// the matrices go stale. So a moving parent (the road) leaves the rest cached.
void Transform::InvalidateTranslation() {
  if (stale_ != Stale::None) return;
  stale_ = Stale::Translation;
  for (Transform* c : children_) c->InvalidateTranslation();
}

void Transform::UpdateCache() const {
  if (localDirty_) {
    local_ = Mat4::TRS(localPosition_, localRotation_, localScale_);
    localDirty_ = false;
  }
  if (!parent_) {
    world_ = local_;
  } else if (stale_ == Stale::Translation) {
    Lanes t = TranslationOf(parent_->localToWorldMatrix(), local_);
    std::memcpy(world_.m[3], &t, sizeof t);
  } else {
    Multiply(parent_->localToWorldMatrix(), local_, world_);
  }
  stamp_ = nextStamp++;
  stale_ = Stale::None;
}

void Transform::UpdateRotationCache() const {
  if (!rotationDirty_) return;
  if (parent_) {
    parent_->UpdateRotationCache();
    // Both factors are unit quaternions and the product is rebuilt from the local
    // values each time, so rounding cannot pile up: no normalising needed.
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    worldScale_ = Scale(parent_->worldScale_, localScale_);
  } else {
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  rotationDirty_ = false;
}

uint64_t Transform::changeStamp() const {
  localToWorldMatrix();
  return stamp_;
}

const Mat4& Transform::worldToLocalMatrix() const {
  localToWorldMatrix();
  if (inverseStamp_ != stamp_) {
    inverseWorld_ = Inverse(world_);
    inverseStamp_ = stamp_;
  }
  return inverseWorld_;
}

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  // Moving alone changes only the translation column; rotation and scale stay.
  if (!localDirty_) {
    local_.m[3][0] = p.x;
    local_.m[3][1] = p.y;
    local_.m[3][2] = p.z;
  }
  InvalidateTranslation();
}
void Transform::SetLocalRotation(Quat q) {
  localRotation_ = q.Normalized();
  localDirty_ = true;
  Invalidate();
}
void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  localDirty_ = true;
  Invalidate();
}

Vec3 Transform::position() const { return localToWorldMatrix().GetPosition(); }
Quat Transform::rotation() const {
  UpdateRotationCache();
  return worldRotation_;
}
Vec3 Transform::lossyScale() const {
  UpdateRotationCache();
  return worldScale_;
}

void Transform::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetRotation(Quat q) { SetLocalRotation(parent_ ? Inverse(parent_->rotation()) * q : q); }

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

void Transform::RemoveChild(Transform* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(*this)) {
    Log::Error("\"" + entity_->name + "\" cannot become a child of its own descendant \"" + newParent->entity_->name +
               "\"");
    return;
  }
  Vec3 p = position();
  Quat r = rotation();
  Vec3 s = lossyScale();
  bool wasActive = entity_->activeInHierarchy();
  ++entity_->world().hierarchyStamp_;
  if (parent_)
    parent_->RemoveChild(this);
  else
    entity_->world().RemoveRoot(*entity_);
  parent_ = newParent;
  if (parent_)
    parent_->children_.push_back(this);
  else
    entity_->world().AddRoot(*entity_);
  stale_ = Stale::None;  // force the invalidation walk below
  rotationDirty_ = false;
  Invalidate();
  if (worldPositionStays) {
    SetPosition(p);
    SetRotation(r);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    SetLocalScale({div(s.x, ps.x), div(s.y, ps.y), div(s.z, ps.z)});
  }
  entity_->OnHierarchyActivationChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : entity_->world().RootTransforms();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : entity_->world().RootTransforms();
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  ++entity_->world().hierarchyStamp_;
  list.erase(it);
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->entity_->name == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
  }
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::DetachChildren() {
  auto copy = children_;
  for (Transform* c : copy) c->SetParent(nullptr, true);
}

void Transform::Translate(Vec3 v, Space space) {
  if (space == Space::Self) v = rotation() * v;
  SetPosition(position() + v);
}

void Transform::Rotate(Vec3 euler, Space space) {
  Quat q = Quat::Euler(euler);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(Vec3 axis, float angle, Space space) {
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * Quat::AngleAxis(angle, axis));
  else
    SetRotation(Quat::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float angle) {
  Quat q = Quat::AngleAxis(angle, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(Vec3 target, Vec3 up) {
  Vec3 d = target - position();
  if (d.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quat::LookRotation(d, up));
}

}  // namespace engine
