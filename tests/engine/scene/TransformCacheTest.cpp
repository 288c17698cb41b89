// Kept world values follow every change up the chain: the world-to-local matrix (points
// taken into a transform's space, placements set under a parent) and the world rotation
// and scale, which a move up the chain leaves standing.
#include <functional>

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
      {"root moved", [&] { root.SetLocalPosition({5, 0, 0}); }},
      {"root turned", [&] { root.SetLocalEulerAngles({0, 90, 0}); }},
      {"mid scaled", [&] { mid.SetLocalScale({2, 2, 2}); }},
      {"leaf moved in world", [&] { leaf.SetPosition({0, 0, 0}); }},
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
