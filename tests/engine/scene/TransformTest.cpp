// Transforms: world placement through parent chains, reparenting, sibling order,
// paths, movement in own or world axes, point round trips and cache invalidation.
#include "SceneTestKit.h"

using namespace engine;
using namespace scenetest;

namespace {

class TransformTest : public ::testing::Test {
 protected:
  // Without a parent the new entity is a root. Names may repeat within a test, since the cases of
  // a loop share one world.
  Transform& Make(const char* name, Transform* parent = nullptr) {
    return world.CreateEntity(name, parent).transform();
  }
  World world;
};

TEST_F(TransformTest, WorldPlacementComposesThroughTheChain) {
  Transform& root = Make("root");
  root.SetLocalPosition({10, 0, 0});
  root.SetLocalEulerAngles({0, 90, 0});  // local +x points to world -z
  root.SetLocalScale({2, 2, 2});
  Transform& mid = Make("mid", &root);
  mid.SetLocalPosition({1, 0, 0});
  mid.SetLocalEulerAngles({0, 0, 90});
  Transform& leaf = Make("leaf", &mid);
  leaf.SetLocalPosition({1, 0, 0});  // mid's +x is root's +y

  // mid's local (1,0,0) is doubled to (2,0,0), turned to (0,0,-2) and moved by (10,0,0). The
  // leaf's link points along root's +y and is doubled too, which adds 2 to y.
  ExpectNear(mid.position(), {10, 0, -2});
  ExpectNear(leaf.position(), {10, 2, -2});
  ExpectSameRotation(leaf.rotation(), Quat::Euler(0, 90, 0) * Quat::Euler(0, 0, 90));
  ExpectNear(leaf.lossyScale(), {2, 2, 2});
  ExpectNear(leaf.localPosition(), {1, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementUnlessAskedNotTo) {
  struct Case {
    bool worldPositionStays;
    Vec3 expectWorld, expectLocal;
  };
  const Case cases[] = {
      {true, {1, 2, 3}, {-0.5f, 1, 1.5f}},  // parent at (2,0,0) scaled 2: local = (world - 2)/2
      {false, {4, 4, 6}, {1, 2, 3}},        // local kept: world = 2 + 2*local
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.worldPositionStays);
    Transform& parent = Make("parent");
    parent.SetLocalPosition({2, 0, 0});
    parent.SetLocalScale({2, 2, 2});
    parent.SetLocalEulerAngles({0, 0, 0});
    Transform& child = Make("child");
    child.SetLocalPosition({1, 2, 3});
    child.SetLocalEulerAngles({0, 30, 0});
    child.SetParent(&parent, c.worldPositionStays);
    ExpectNear(child.position(), c.expectWorld);
    ExpectNear(child.localPosition(), c.expectLocal);
    EXPECT_EQ(child.parent(), &parent);
  }
}

TEST_F(TransformTest, ReparentUnderRotatedParentKeepsRotationAndScale) {
  Transform& parent = Make("parent");
  parent.SetLocalEulerAngles({0, 45, 0});
  // Scales stay uniform here: under an unevenly scaled parent a turned child can be sheared, which
  // position, rotation and scale cannot express, so nothing could be kept exactly.
  parent.SetLocalScale({3, 3, 3});
  Transform& child = Make("child");
  child.SetLocalEulerAngles({10, 20, 30});
  child.SetLocalScale({1.5f, 1.5f, 1.5f});
  Quat before = child.rotation();
  child.SetParent(&parent);
  ExpectSameRotation(child.rotation(), before);
  // To stay at 1.5 under a parent scaled by 3, the child's local scale has to become 0.5.
  ExpectNear(child.lossyScale(), {1.5f, 1.5f, 1.5f});
  child.SetParent(nullptr);
  ExpectSameRotation(child.localRotation(), before);
  // A transform that loses its parent joins the roots at the end of their order.
  EXPECT_EQ(world.Roots().back(), &child.entity());
}

TEST_F(TransformTest, SiblingOrderAndChildIndices) {
  Transform& p = Make("p");
  Transform& a = Make("a", &p);
  Transform& b = Make("b", &p);
  Transform& c = Make("c", &p);
  auto names = [&] {
    std::string s;
    for (int i = 0; i < p.childCount(); ++i) s += p.GetChild(i)->entity().name;
    return s;
  };
  EXPECT_EQ(names(), "abc");
  EXPECT_EQ(c.GetSiblingIndex(), 2);
  c.SetSiblingIndex(0);
  EXPECT_EQ(names(), "cab");
  c.SetAsLastSibling();
  // c has just gone back to the end, giving abc; moving a past the end then gives bca. b is first
  // already, so SetAsFirstSibling below changes nothing.
  a.SetSiblingIndex(99);  // clamped to the end
  EXPECT_EQ(names(), "bca");
  b.SetAsFirstSibling();
  EXPECT_EQ(names(), "bca");
  EXPECT_EQ(p.GetChild(3), nullptr);
  EXPECT_EQ(p.GetChild(-1), nullptr);

  Transform& r1 = Make("r1");  // roots keep an order too
  Transform& r2 = Make("r2");
  // Read and not assumed to be 0, because p is a root of this world as well. Moving r2 to this
  // index pushes r1 up by one.
  int r1Index = r1.GetSiblingIndex();
  r2.SetSiblingIndex(r1Index);
  EXPECT_EQ(r2.GetSiblingIndex(), r1Index);
  EXPECT_EQ(r1.GetSiblingIndex(), r1Index + 1);
}

TEST_F(TransformTest, FindFollowsSlashPathsOfChildNames) {
  Transform& root = Make("root");
  Transform& mesh = Make("MeshCont", &root);
  Transform& holder = Make("FruitHolder", &mesh);
  Make("Other", &root);
  struct Case {
    const char* path;
    Transform* expect;
  };
  const Case cases[] = {
      {"MeshCont", &mesh},
      {"MeshCont/FruitHolder", &holder},
      {"MeshCont/Missing", nullptr},
      {"FruitHolder", nullptr},  // only direct children on each step
      {"", &root},
  };
  for (const Case& c : cases) EXPECT_EQ(root.Find(c.path), c.expect) << c.path;
}

TEST_F(TransformTest, DescendantsComeInHierarchyOrder) {
  Transform& root = Make("root");
  Transform& a = Make("a", &root);
  Make("a1", &a);
  Make("a2", &a);
  Transform& b = Make("b", &root);
  Make("b1", &b);
  b.entity().SetActive(false);  // inactive ones are visited too
  std::string order;
  root.entity().ForEachDescendant([&](Entity& e) { order += e.name + " "; });
  // Depth first, each parent ahead of its children and siblings in their order; the root itself is
  // not visited.
  EXPECT_EQ(order, "a a1 a2 b b1 ");
}

TEST_F(TransformTest, TranslateUsesOwnAxesWithoutScaleOrWorldAxes) {
  struct Case {
    Space space;
    Vec3 expect;
  };
  // In own axes the move (0,0,2) turns to (0,0,-2) by the own 180 degrees and to (-2,0,0) by the
  // parent's 90, so x goes from 1 to -1. If the scales 5 and 3 counted, the move would be 30 long.
  const Case cases[] = {
      {Space::Self, {-1, 0, 0}},  // own forward is world -x after the parent's and own turns
      {Space::World, {1, 0, 2}},
  };
  for (const Case& c : cases) {
    Transform& parent = Make("parent");
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({5, 5, 5});
    Transform& t = Make("t", &parent);
    t.SetLocalEulerAngles({0, 180, 0});
    t.SetLocalScale({3, 3, 3});
    t.SetPosition({1, 0, 0});
    t.Translate({0, 0, 2}, c.space);
    ExpectNear(t.position(), c.expect);
  }
}

TEST_F(TransformTest, RotateSelfPostMultipliesAndWorldPreMultiplies) {
  const Quat start = Quat::Euler(0, 90, 0);
  const Quat turn = Quat::Euler(30, 0, 0);
  struct Case {
    Space space;
    Quat expect;
  };
  // The turns are about different axes, so their order matters. t has no parent, so its local
  // rotation is also its world rotation and both spaces can be checked on it.
  const Case cases[] = {{Space::Self, start * turn}, {Space::World, turn * start}};
  for (const Case& c : cases) {
    Transform& t = Make("t");
    t.SetLocalRotation(start);
    t.Rotate(Vec3{30, 0, 0}, c.space);
    ExpectSameRotation(t.localRotation(), c.expect);
  }
  EXPECT_FALSE(start * turn == turn * start) << "the cases must tell the orders apart";
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
  Transform& parent = Make("parent");
  parent.SetLocalEulerAngles({0, 70, 0});
  Transform& eye = Make("eye", &parent);
  eye.SetPosition({1, 1, 1});
  eye.LookAt(Vec3{4, 5, 1});
  // Target minus eye is (3,4,0), of length 5, so forward is (0.6, 0.8, 0) in world space; the
  // parent's 70 degree turn must be cancelled in the local rotation.
  ExpectNear(eye.forward(), Vec3{3, 4, 0}.Normalized());
  Quat before = eye.rotation();
  eye.LookAt(eye.position());  // no direction: unchanged
  ExpectSameRotation(eye.rotation(), before);
}

TEST_F(TransformTest, PointsDirectionsAndVectorsRoundTrip) {
  Transform& parent = Make("parent");
  parent.SetLocalPosition({3, -2, 5});
  parent.SetLocalEulerAngles({20, 40, 60});
  // Uneven scale above a turned child shears its space, so undoing just the world rotation and
  // lossy scale would not bring a point or vector back; the inverses must undo the whole chain.
  parent.SetLocalScale({2, 0.5f, 3});
  Transform& t = Make("t", &parent);
  t.SetLocalPosition({1, 2, 3});
  t.SetLocalEulerAngles({-15, 25, 5});
  t.SetLocalScale({1.5f, 1, 0.75f});
  const Vec3 p{0.3f, -1.7f, 2.2f};
  ExpectNear(t.InverseTransformPoint(t.TransformPoint(p)), p);
  ExpectNear(t.InverseTransformDirection(t.TransformDirection(p)), p);
  ExpectNear(t.InverseTransformVector(t.TransformVector(p)), p);
  ExpectNear(t.TransformPoint({0, 0, 0}), t.position());
  EXPECT_NEAR(t.TransformDirection(p).Magnitude(), p.Magnitude(), 1e-4f) << "directions ignore scale";
}

TEST_F(TransformTest, ACycleIsRefusedAndLogged) {
  LogCatcher log;
  Transform& a = Make("a");
  Transform& b = Make("b", &a);
  Transform& c = Make("c", &b);
  // c hangs below a through b, so this would close a loop; the next call tries a as its own
  // parent. Each refusal logs one message and leaves the links as they were.
  a.SetParent(&c);
  a.SetParent(&a);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(c.parent(), &b);
  EXPECT_TRUE(c.IsChildOf(a));
  EXPECT_FALSE(a.IsChildOf(c));
  EXPECT_EQ(log.messages.size(), 2u);
}

TEST_F(TransformTest, CachedWorldValuesFollowAnAncestorDeepUp) {
  // Ten nodes make nine links of length 1 along x, which puts the leaf at (9,0,0).
  Transform* chain[10];
  chain[0] = &Make("0");
  for (int i = 1; i < 10; ++i) {
    chain[i] = &Make("n", chain[i - 1]);
    chain[i]->SetLocalPosition({1, 0, 0});
  }
  Transform& leaf = *chain[9];
  ExpectNear(leaf.position(), {9, 0, 0});
  // Taken after a read, when the world values are up to date, so a different stamp later on must
  // come from the move of the root.
  uint64_t stamp = leaf.changeStamp();

  chain[0]->SetLocalPosition({0, 5, 0});
  ExpectNear(leaf.position(), {9, 5, 0});
  EXPECT_NE(leaf.changeStamp(), stamp);

  chain[3]->SetLocalEulerAngles({0, 0, 90});  // turns the lower six links onto +y
  // chain[3] stays at (3,5,0), and the six links below it now run along y: 5 + 6 = 11.
  ExpectNear(leaf.position(), {3, 11, 0});
  ExpectSameRotation(leaf.rotation(), Quat::Euler(0, 0, 90));

  chain[1]->SetLocalScale({2, 2, 2});  // the eight links below it double
  // chain[1] stays at (1,5,0). Of the doubled links, two run along x and six along y, which gives
  // (5,17,0).
  ExpectNear(leaf.position(), {1 + 2 * 2, 5 + 2 * 6, 0});
  ExpectNear(leaf.lossyScale(), {2, 2, 2});

  // Reading a middle node first must not leave the leaf stale.
  chain[0]->SetLocalPosition({0, 0, 0});
  ExpectNear(chain[5]->position(), {1 + 2 * 2, 2 * 2, 0});
  // The read of chain[5] brought only the upper part of the chain up to date; the nodes below it
  // must still notice that the root moved, from y = 17 down to 12.
  ExpectNear(leaf.position(), {5, 12, 0});
}

TEST_F(TransformTest, DetachChildrenKeepsTheirWorldPlacement) {
  Transform& p = Make("p");
  p.SetLocalPosition({1, 2, 3});
  Transform& c = Make("c", &p);
  c.SetLocalPosition({1, 1, 1});
  p.DetachChildren();
  EXPECT_EQ(c.parent(), nullptr);
  EXPECT_EQ(p.childCount(), 0);
  // (1,2,3) + (1,1,1): the former local offset becomes part of the child's own placement once it
  // is a root.
  ExpectNear(c.position(), {2, 3, 4});
}

}  // namespace
