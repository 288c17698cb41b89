// Placement of an entity: local position, rotation and scale, the parent chain and
// sibling order. World values are derived through the parents and cached until a
// change up the chain invalidates them. Never calls the renderer or physics.
#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Mat4.h"

namespace engine {

class Entity;
enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(Entity& owner) : entity_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Entity& entity() const { return *entity_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat q);
  void SetLocalScale(Vec3 s);
  void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  Vec3 lossyScale() const;  // product of the scales up the chain (rotation ignored)
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);
  void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
  void SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
  }

  Vec3 forward() const { return rotation() * Vec3::Forward(); }
  Vec3 right() const { return rotation() * Vec3::Right(); }
  Vec3 up() const { return rotation() * Vec3::Up(); }
  void SetForward(Vec3 f) { SetRotation(Quat::LookRotation(f)); }

  const Mat4& localToWorldMatrix() const {
    if (stale_ != Stale::None) UpdateCache();
    return world_;
  }
  // Kept until the world matrix changes: hit tests and SetPosition under a parent ask for
  // it far more often than it changes.
  const Mat4& worldToLocalMatrix() const;

  // Hierarchy.
  Transform* parent() const { return parent_; }
  Transform& root();
  // keepWorld: the world placement stays and the local values change (the default);
  // otherwise the local values stay.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;  // null when out of range
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A slash path of child names below this one ("MeshCont/FruitHolder"); null if absent.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;  // true for itself too
  void DetachChildren();

  // Movement.
  void Translate(Vec3 v, Space space = Space::Self);   // Self: own axes, rotation only
  void Rotate(Vec3 euler, Space space = Space::Self);  // Self post-multiplies the local rotation
  void Rotate(Vec3 axis, float angle, Space space = Space::Self);
  void RotateAround(Vec3 point, Vec3 axis, float angle);
  void LookAt(Vec3 target, Vec3 up = Vec3::Up());
  void LookAt(const Transform& target, Vec3 up = Vec3::Up()) { LookAt(target.position(), up); }

  Vec3 TransformPoint(Vec3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
  Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(Vec3 d) const { return Inverse(rotation()) * d; }
  Vec3 TransformVector(Vec3 v) const { return localToWorldMatrix().MultiplyVector(v); }
  Vec3 InverseTransformVector(Vec3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

  // Bumped whenever the world placement may have changed (for renderers and physics).
  uint64_t changeStamp() const;

 private:
  friend class Entity;
  friend class World;
  void Invalidate();
  void InvalidateTranslation();
  void UpdateCache() const;
  void UpdateRotationCache() const;
  void RemoveChild(Transform* child);

  Entity* entity_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};

  // How much of world_ is out of date. Translation: only moves happened at or above
  // this transform, so the world matrix's rotation-and-scale columns still hold and only
  // its translation column needs rebuilding.
  enum class Stale : uint8_t { None, Translation, Matrix };
  mutable Stale stale_ = Stale::Matrix;
  mutable bool rotationDirty_ = true;
  mutable bool localDirty_ = true;
  mutable Mat4 local_;  // TRS of the local values, rebuilt only when they change
  mutable Mat4 world_;
  mutable Quat worldRotation_;
  mutable Vec3 worldScale_{1, 1, 1};
  mutable uint64_t stamp_ = 1;
  mutable Mat4 inverseWorld_;
  mutable uint64_t inverseStamp_ = 0;  // the stamp inverseWorld_ was taken at
};

}  // namespace engine
