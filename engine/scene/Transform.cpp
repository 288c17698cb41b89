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
struct Columns {
  Lanes c0, c1, c2, c3;
};

Columns Load(const Mat4& m) {
  Columns r;
  std::memcpy(&r, m.m, sizeof r);
  return r;
}

// a * b for affine matrices: each column of b blends a's columns.
Columns Multiply(const Columns& a, const Mat4& b) {
  auto col = [&](int c) { return a.c0 * b.m[c][0] + a.c1 * b.m[c][1] + a.c2 * b.m[c][2]; };
  return {col(0), col(1), col(2), col(3) + a.c3};
}
}  // namespace

// Two caches, each with its own flag: the matrix (positions, points) and the world
// rotation and scale. Invariant for each: a dirty transform has only dirty
// descendants, so invalidation can stop at the first node where both are dirty.
void Transform::Invalidate() {
  if (dirty_ && rotationDirty_) return;
  dirty_ = rotationDirty_ = true;
  for (Transform* c : children_) c->Invalidate();
}

// A move changes no world rotation or scale below it: only the matrices go stale. So a
// moving parent (the road) leaves its descendants' rotations cached.
void Transform::InvalidateMatrix() {
  if (dirty_) return;
  dirty_ = true;
  for (Transform* c : children_) c->InvalidateMatrix();
}

void Transform::UpdateCache() const {
  if (!dirty_) return;
  if (localDirty_) {
    local_ = Mat4::TRS(localPosition_, localRotation_, localScale_);
    localDirty_ = false;
  }
  if (parent_) {
    Columns m = Multiply(Load(parent_->localToWorldMatrix()), local_);
    std::memcpy(world_.m, &m, sizeof m);
  } else {
    world_ = local_;
  }
  stamp_ = nextStamp++;
  dirty_ = false;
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
  UpdateCache();
  return stamp_;
}

const Mat4& Transform::localToWorldMatrix() const {
  UpdateCache();
  return world_;
}

const Mat4& Transform::worldToLocalMatrix() const {
  UpdateCache();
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
  InvalidateMatrix();
}
void Transform::SetLocalRotation(Quat q) { localRotation_ = q.Normalized(); localDirty_ = true; Invalidate(); }
void Transform::SetLocalScale(Vec3 s) { localScale_ = s; localDirty_ = true; Invalidate(); }

Vec3 Transform::position() const { return localToWorldMatrix().GetPosition(); }
Quat Transform::rotation() const { UpdateRotationCache(); return worldRotation_; }
Vec3 Transform::lossyScale() const { UpdateRotationCache(); return worldScale_; }

void Transform::SetPosition(Vec3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quat q) {
  SetLocalRotation(parent_ ? Inverse(parent_->rotation()) * q : q);
}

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
    Log::Error("\"" + entity_->name + "\" cannot become a child of its own descendant \"" +
               newParent->entity_->name + "\"");
    return;
  }
  Vec3 p = position();
  Quat r = rotation();
  Vec3 s = lossyScale();
  bool wasActive = entity_->activeInHierarchy();
  if (parent_) parent_->RemoveChild(this);
  else entity_->world().RemoveRoot(*entity_);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  else entity_->world().AddRoot(*entity_);
  dirty_ = rotationDirty_ = false;  // force the invalidation walk below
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
  if (space == Space::Self) SetLocalRotation(localRotation_ * q);
  else SetRotation(q * rotation());
}

void Transform::Rotate(Vec3 axis, float angle, Space space) {
  if (space == Space::Self) SetLocalRotation(localRotation_ * Quat::AngleAxis(angle, axis));
  else SetRotation(Quat::AngleAxis(angle, axis) * rotation());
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
