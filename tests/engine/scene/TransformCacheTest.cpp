// Kept world values follow every change up the chain: the world-to-local matrix (points
// taken into a transform's space, placements set under a parent) and the world rotation
// and scale, which a move up the chain leaves standing.
#include <cstring>
#include <functional>
#include <random>

#include "SceneTestKit.h"

using namespace engine;
using namespace scenetest;

TEST(TransformCache, FollowsEveryChangeUpTheChain) {
  World world;
  Transform& root = world.CreateEntity("root").transform();
  Transform& mid = world.CreateEntity("mid", &root).transform();
  Transform& leaf = world.CreateEntity("leaf", &mid).transform();
  Transform& other = world.CreateEntity("other").transform();
  mid.SetLocalPosition({1, 0, 0});
  leaf.SetLocalPosition({0, 2, 0});
  other.SetLocalPosition({-4, 0, 0});
  const Vec3 p{3, -1, 2};
  struct Step {
    const char* name;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"as built", [] {}},
      {"root moved",
       [&] {
         root.SetLocalPosition({5, 0, 0});
       }},
      {"root turned",
       [&] {
         root.SetLocalEulerAngles({0, 90, 0});
       }},
      {"mid scaled",
       [&] {
         mid.SetLocalScale({2, 2, 2});
       }},
      {"leaf moved in world",
       [&] {
         leaf.SetPosition({0, 0, 0});
       }},
      {"mid reparented", [&] { mid.SetParent(&other); }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.change();
    // The matrix itself, then through its use: the inverse must undo the forward one.
    ExpectNear(leaf.InverseTransformPoint(leaf.TransformPoint(p)), p);
    ExpectNear(leaf.worldToLocalMatrix().MultiplyPoint3x4(leaf.position()), Vec3{});
    ExpectNear(mid.InverseTransformPoint(leaf.position()), leaf.localPosition());
    leaf.SetPosition(p);  // goes through mid's inverse
    ExpectNear(leaf.position(), p);
  }
}

TEST(TransformCache, RotationAndScaleKeptThroughMovesFollowTurnsAndScales) {
  World world;
  Transform& root = world.CreateEntity("root").transform();
  Transform& mid = world.CreateEntity("mid", &root).transform();
  Transform& leaf = world.CreateEntity("leaf", &mid).transform();
  mid.SetLocalEulerAngles({0, 0, 90});
  leaf.SetLocalPosition({1, 0, 0});
  ExpectSameRotation(leaf.rotation(), Quat::Euler(0, 0, 90));  // cached now

  root.SetLocalPosition({0, 3, 0});  // a move: the leaf's rotation stays, its position follows
  ExpectSameRotation(leaf.rotation(), Quat::Euler(0, 0, 90));
  ExpectNear(leaf.position(), {0, 4, 0});

  root.SetLocalEulerAngles({0, 90, 0});  // a turn after the move still reaches the leaf
  ExpectSameRotation(leaf.rotation(), Quat::Euler(0, 90, 0) * Quat::Euler(0, 0, 90));
  root.SetLocalPosition({2, 0, 0});
  root.SetLocalScale({2, 2, 2});  // and so does a scale
  ExpectNear(leaf.lossyScale(), {2, 2, 2});
  ExpectNear(leaf.position(), {2, 2, 0});
  mid.SetPosition({0, 0, 0});
  ExpectSameRotation(leaf.rotation(), Quat::Euler(0, 90, 0) * Quat::Euler(0, 0, 90));
  ExpectNear(leaf.position(), {0, 2, 0});
}

// Kept matrices rebuilt in part (after moves only the translation column is redone)
// must equal, bit for bit, what a hierarchy built afresh from the same local values
// gives. Random moves, turns and scales across a branched chain, with reads in between
// that leave parts of the tree clean and parts stale.
TEST(TransformCache, PartialRebuildsMatchAFreshHierarchyExactly) {
  // Parent index of each node; -1 is the root. Nodes 4 and 6 branch off the chain.
  const int parents[] = {-1, 0, 1, 2, 1, 3, 4, 5};
  constexpr int kNodes = sizeof parents / sizeof parents[0];
  auto build = [&](World& w) {
    std::vector<Transform*> t;
    for (int i = 0; i < kNodes; ++i)
      t.push_back(&w.CreateEntity(std::to_string(i), parents[i] < 0 ? nullptr : t[parents[i]]).transform());
    return t;
  };
  World world;
  std::vector<Transform*> nodes = build(world);
  // What each node was last given, to give the twin the very same calls.
  struct Local {
    Vec3 position{}, euler{}, scale{1, 1, 1};
  };
  Local locals[kNodes];
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> value(-3, 3);
  std::uniform_int_distribution<int> pick(0, kNodes - 1), action(0, 4);
  for (int step = 0; step < 400; ++step) {
    const int n = pick(gen);
    Transform& t = *nodes[n];
    const Vec3 v{value(gen), value(gen), value(gen)};
    switch (action(gen)) {
      case 0:
      case 1:
        t.SetLocalPosition(locals[n].position = v);
        break;
      case 2:
        t.SetLocalEulerAngles(locals[n].euler = v * 60);
        break;
      case 3:
        t.SetLocalScale(locals[n].scale = Vec3::One() + v / 4);
        break;
      default:
        t.position();
        break;  // a read: this branch is clean again, the rest stays stale
    }
    if (step % 10 != 9) continue;
    SCOPED_TRACE(step);
    World fresh;
    std::vector<Transform*> twin = build(fresh);
    for (int i = 0; i < kNodes; ++i) {
      twin[i]->SetLocalPosition(locals[i].position);
      twin[i]->SetLocalEulerAngles(locals[i].euler);
      twin[i]->SetLocalScale(locals[i].scale);
    }
    for (int i = 0; i < kNodes; ++i)
      EXPECT_EQ(std::memcmp(nodes[i]->localToWorldMatrix().m, twin[i]->localToWorldMatrix().m, sizeof(Mat4)), 0)
          << "node " << i;
  }
}
