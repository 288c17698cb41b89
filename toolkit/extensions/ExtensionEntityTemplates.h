// ExtensionEntity's operations of a type T, defined here so that ExtensionEntity.h stays
// a list of one-line declarations. T is a component kind or engine::Transform.
#pragma once
#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/scene/Entity.h"
#include "engine/scene/World.h"

namespace ExtensionEntity {

namespace detail {

// Collects components of a type T from an entity, its active descendants, its ancestors or its
// direct children. T is resolved at compile time: engine::Transform is answered from the placement
// node, other types through the component lookup, and Gc (one result) and detail::Own (a list)
// carry that choice for most templates here. Lookups by index, path or name first get an entity
// from their non-template counterpart and then apply Gc to it.
template <class T>
inline constexpr bool kIsTransform = std::is_same_v<std::remove_cv_t<T>, engine::Transform>;

// The entity's own entries of type T, in order.
template <class T>
std::vector<T*> Own(engine::Entity& go) {
  if constexpr (kIsTransform<T>) {
    return {&go.transform()};
  } else {
    return go.template GetComponents<T>();
  }
}

// Depth-first over the entity and its descendants that are active in the hierarchy.
template <class F>
void VisitActive(engine::Entity& go, F&& visit) {
  // An inactive entity cuts off its whole subtree. One that is being destroyed is only passed over
  // itself: its children are still visited.
  if (!go.activeInHierarchy()) return;
  if (!go.IsDestroying()) visit(go);
  for (engine::Transform* c : go.transform().children()) VisitActive(c->entity(), visit);
}

// The positions sta ... end - 1 of a list of n (end < 0: to the last), kept inside it.
inline std::pair<int, int> Span(int n, int sta, int end) {
  // With n = 5, (1, -1) gives 1 to 5 and (-2, 9) gives 0 to 5. A start past the end, as in (4, 2),
  // stays 4 to 2, which a loop with i < to runs zero times.
  if (end < 0 || end > n) end = n;
  return {std::clamp(sta, 0, n), end};
}

}  // namespace detail

template <class T>
T* Gc(engine::Entity& go) {
  if constexpr (detail::kIsTransform<T>) {
    return &go.transform();
  } else {
    return go.template GetComponent<T>();
  }
}

template <class T>
T* Gcic(engine::Entity& go) {
  // For Transform the entity's own node is the answer, with no descent and no look at the active
  // flags.
  if constexpr (detail::kIsTransform<T>) {
    return &go.transform();
  } else {
    return go.template GetComponentInChildren<T>(false);
  }
}

template <class T>
T* Gcip(engine::Entity& go) {
  // The climb starts at the entity itself, so the nearest match wins and its own component hides
  // those of its ancestors.
  for (engine::Transform* t = &go.transform(); t; t = t->parent())
    if (T* found = Gc<T>(t->entity())) return found;
  return nullptr;
}

template <class T>
std::vector<T*> Gcs(engine::Entity& go) {
  return detail::Own<T>(go);
}

template <class T>
std::vector<T*> Gcsic(engine::Entity& go) {
  std::vector<T*> out;
  detail::VisitActive(go, [&](engine::Entity& e) {
    for (T* t : detail::Own<T>(e)) out.push_back(t);
  });
  return out;
}

template <class T>
std::vector<T*> Gcsip(engine::Entity& go) {
  std::vector<T*> out;
  for (engine::Transform* t = &go.transform(); t; t = t->parent())
    for (T* found : detail::Own<T>(t->entity())) out.push_back(found);
  return out;
}

template <class T>
std::vector<T*> Gca(engine::Entity& go) {
  // An active entity with two T and one active child with one T gives 2 + (2 + 1) = 5 entries. If
  // the entity is inactive in the hierarchy, Gcsic adds nothing and 2 remain.
  std::vector<T*> out = Gc<T>(go) ? Gcs<T>(go) : std::vector<T*>{};
  for (T* t : Gcsic<T>(go)) out.push_back(t);
  return out;
}

template <class T>
bool Contains(engine::Entity& go) {
  return Gc<T>(go) != nullptr;
}

template <class T>
T* Parent(engine::Entity& go, int p) {
  engine::Entity* e = ParentGo(go, p);
  // Null means either that no such entity exists or that it has no T; the result does not tell
  // which.
  return e ? Gc<T>(*e) : nullptr;
}

template <class T>
T* Child(engine::Entity& go, const std::vector<int>& childs) {
  engine::Entity* e = ChildGo(go, childs);
  return e ? Gc<T>(*e) : nullptr;
}

template <class T>
T* Child(engine::Entity& go, std::string_view path) {
  engine::Entity* e = ChildGo(go, path);
  return e ? Gc<T>(*e) : nullptr;
}

template <class T>
T* ParentChild(engine::Entity& go, int p, const std::vector<int>& childs) {
  engine::Entity* e = ParentChildGo(go, p, childs);
  return e ? Gc<T>(*e) : nullptr;
}

template <class T>
T* ParentChild(engine::Entity& go, int p, std::string_view path) {
  engine::Entity* e = ParentChildGo(go, p, path);
  return e ? Gc<T>(*e) : nullptr;
}

template <class T>
T* Sibling(engine::Entity& go, int i) {
  engine::Entity* e = SiblingGo(go, i);
  return e ? Gc<T>(*e) : nullptr;
}

template <class T>
std::vector<T*> Childs(engine::Entity& go) {
  std::vector<T*> out;
  // Children without a T leave no gap, so a position in the result is not a child index: if only
  // the second and third child match, they stand at 0 and 1.
  for (engine::Transform* c : go.transform().children())
    if (T* found = Gc<T>(c->entity())) out.push_back(found);
  return out;
}

template <class T>
T* Find(engine::Entity& go, std::string_view name) {
  engine::Entity* e = FindGo(go, name);
  return e ? Gc<T>(*e) : nullptr;
}

template <class T>
void DestroyChilds(engine::Entity& go, int sta, int end) {
  static_assert(std::is_base_of_v<engine::Behaviour, T>, "DestroyChilds<T> takes a behaviour type");
  // The list is complete before the first Destroy, so positions keep their meaning while entities
  // go. With 4 matches, sta 1 and end -1, those at 1, 2 and 3 are destroyed.
  std::vector<T*> list = Childs<T>(go);
  auto [from, to] = detail::Span(static_cast<int>(list.size()), sta, end);
  for (int i = from; i < to; ++i) go.world().Destroy(list[i]->entity());
}

}  // namespace ExtensionEntity
