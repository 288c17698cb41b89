// GetComponent's remembered casts give what dynamic_cast gives: for many classes at
// once (more than the cache holds, so its slots are shared and overwritten), for
// base, exact and unrelated queries, in any order.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/scene/Entity.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

struct Shape : Behaviour {};
struct Marker : Component {};
template <int N>
struct Kind : Shape {};
template <int N>
struct Sub : Kind<N> {};

constexpr int kKinds = 100;

template <int... N>
void AddKinds(World& world, std::vector<Entity*>& out, std::integer_sequence<int, N...>) {
  ((out.push_back(&world.CreateEntity("Kind")), out.back()->AddComponent<Kind<N>>(),
    out.push_back(&world.CreateEntity("Sub")), out.back()->AddComponent<Sub<N>>()),
   ...);
}

// Asks every entity for Kind<N> and Sub<N>: only those made as Kind<N> or Sub<N> are a
// Kind<N>, and only the one made as Sub<N> is a Sub<N>.
template <int N>
void CheckKind(const std::vector<Entity*>& entities) {
  for (size_t i = 0; i < entities.size(); ++i) {
    int made = static_cast<int>(i / 2);
    bool isSub = i % 2 == 1;
    EXPECT_EQ(entities[i]->GetComponent<Kind<N>>() != nullptr, made == N) << "entity " << i << " as Kind " << N;
    EXPECT_EQ(entities[i]->GetComponent<Sub<N>>() != nullptr, made == N && isSub) << "entity " << i << " as Sub " << N;
  }
}

template <int... N>
void CheckKinds(const std::vector<Entity*>& entities, std::integer_sequence<int, N...>) {
  (CheckKind<N>(entities), ...);
}

}  // namespace

TEST(ComponentCast, AnswersLikeDynamicCastForManyClasses) {
  World world;
  std::vector<Entity*> entities;
  AddKinds(world, entities, std::make_integer_sequence<int, kKinds>{});
  Entity& plain = world.CreateEntity("Plain");
  Marker& marker = plain.AddComponent<Marker>();
  for (int round = 0; round < 2; ++round) {  // the second round reads what the first left
    CheckKinds(entities, std::make_integer_sequence<int, kKinds>{});
    for (Entity* e : entities) {
      Component* c = e->components().back().get();
      EXPECT_EQ(e->GetComponent<Shape>(), dynamic_cast<Shape*>(c));
      EXPECT_EQ(e->GetComponent<Behaviour>(), dynamic_cast<Behaviour*>(c));
      EXPECT_EQ(e->GetComponent<Marker>(), nullptr);
    }
    EXPECT_EQ(plain.GetComponent<Marker>(), &marker);
    EXPECT_EQ(plain.GetComponent<Component>(), &marker);
    EXPECT_EQ(plain.GetComponent<Shape>(), nullptr);
    EXPECT_EQ(plain.GetComponent<Behaviour>(), nullptr);
  }
}
