// An entity: name, tag, layer, its own active flag, a Transform and its components.
// Active in the hierarchy means its own flag and all its ancestors' are set.
// Entities are made and destroyed through the World, which owns them.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Transform.h"

namespace engine {

class Entity : public Object {
 public:
  Entity(World& world, std::string name);
  ~Entity() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    return out;
  }
  // Self first, then descendants in hierarchy order; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](Entity& e) {
      found = e.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    VisitSubtree(includeInactive, [&](Entity& e) {
      for (T* t : e.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* GetComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->entity().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Every descendant (not itself) in hierarchy order, active or not.
  void ForEachDescendant(const std::function<void(Entity&)>& fn);

 private:
  friend class World;
  friend class Transform;
  void Attach(std::unique_ptr<Component> c);
  // Depth-first from this entity; `visit` returns false to stop.
  bool VisitSubtree(bool includeInactive, const std::function<bool(Entity&)>& visit);
  // Re-derives activeInHierarchy below this entity and sends the lifecycle calls.
  void OnHierarchyActivationChanged(bool wasActive);
  void PropagateActivation(bool parentActive);

  World* world_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool survivesLoad_ = false;
};

}  // namespace engine
