// Entity-family activation, sibling order, reparenting and destruction: which entity each
// prefixed switch reaches, which children DestroyChilds takes, and Enabled after a destroy.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "tests/toolkit/extensions_scene/SceneTree.h"
#include "toolkit/extensions/ExtensionEntity.h"

using namespace engine;
using namespace exttest;
namespace EE = ExtensionEntity;

namespace {

// Checks the activation, sibling-order, reparenting and destruction helpers on a fresh SceneTree
// per test, in which root holds a, b and c and b holds b0 and b1. The switch tests flip flags
// through a helper and read them back with Hidden, which lists the names of entities whose own
// flag is off, root before its descendants. An entity below a hidden parent is therefore not
// listed unless its own flag is off too. The destruction tests step the world before looking at
// the result, so they do not rely on entities vanishing inside the call.
std::vector<std::string> Hidden(Entity& root) {
  std::vector<std::string> out;
  if (!root.activeSelf()) out.push_back(root.name);
  root.ForEachDescendant([&](Entity& e) {
    if (!e.activeSelf()) out.push_back(e.name);
  });
  return out;
}

}  // namespace

TEST_F(SceneTree, EachActivationSwitchReachesItsNamedEntity) {
  struct Case {
    const char* what;
    std::function<void(SceneTree&)> act;
    std::vector<std::string> hidden;
  };
  // Levels count up from the direct parent and indices count from 0. ParentChildHide(b0, 1, "2")
  // climbs past b to root and takes child 2, which is c; ParentChildActive(a, false, 0, {1, 0})
  // climbs to root, then goes down through b to b0.
  const Case cases[] = {
      {"Hide", [](SceneTree& t) { EE::Hide(t.b); }, {"b"}},
      {"Active false", [](SceneTree& t) { EE::Active(t.c, false); }, {"c"}},
      {"SiblingHide 2", [](SceneTree& t) { EE::SiblingHide(t.a, 2); }, {"c"}},
      {"SiblingActive false 0", [](SceneTree& t) { EE::SiblingActive(t.c, false, 0); }, {"a"}},
      {"ParentHide 0", [](SceneTree& t) { EE::ParentHide(t.b1, 0); }, {"b"}},
      {"ParentActive false 1", [](SceneTree& t) { EE::ParentActive(t.b1, false, 1); }, {"root"}},
      {"ChildHide text", [](SceneTree& t) { EE::ChildHide(t.root, "1/0"); }, {"b0"}},
      {"ChildHide array",
       [](SceneTree& t) {
         EE::ChildHide(t.root, std::vector<int>{1, 1});
       },
       {"b1"}},
      {"ChildActive false", [](SceneTree& t) { EE::ChildActive(t.root, false, "0"); }, {"a"}},
      {"ParentChildHide text", [](SceneTree& t) { EE::ParentChildHide(t.b0, 1, "2"); }, {"c"}},
      {"ParentChildActive array",
       [](SceneTree& t) {
         EE::ParentChildActive(t.a, false, 0, {1, 0});
       },
       {"b0"}},
  };
  for (const Case& tc : cases) {
    SceneTree& t = *this;
    // The cases share one tree, so what an earlier case hid must be switched back on, root
    // included, or it would show up in the next result.
    for (Entity* e : {&root, &a, &b, &b0, &b1, &c}) e->SetActive(true);
    tc.act(t);
    EXPECT_EQ(Hidden(root), tc.hidden) << tc.what;
  }
}

TEST_F(SceneTree, ShowSwitchesBackOn) {
  for (Entity* e : {&a, &b0, &c}) e->SetActive(false);
  EE::Show(a);
  EE::ChildShow(root, "1 0");
  // Level 1 above b1 is root, whose child 2 is c, the last of the three entities still hidden.
  EE::ParentChildShow(b1, 1, std::vector<int>{2});
  EXPECT_TRUE(Hidden(root).empty());
  b.SetActive(false);
  EE::ParentShow(b0, 0);
  EE::SiblingShow(a, 1);
  EXPECT_TRUE(b.activeSelf());
}

// A switch throws when its path or level leads nowhere: root has no child 7 and no parent, and
// "1/9" gets as far as b but finds no child 9 there. The lookups in ExtensionEntity return null
// for such targets instead.
TEST_F(SceneTree, SwitchingAMissingTargetIsAProgrammingFault) {
  EXPECT_THROW(EE::ChildHide(root, "7"), ProgrammingError);
  EXPECT_THROW(EE::SiblingShow(root, 0), ProgrammingError);
  EXPECT_THROW(EE::ParentHide(root, 0), ProgrammingError);
  EXPECT_THROW(EE::ParentChildShow(b0, 1, "1/9"), ProgrammingError);
}

TEST_F(SceneTree, SiblingIndexMovesWithinTheParent) {
  // With one argument SibIdx reads the position; with a second it moves the entity. The order runs
  // a b c, then c a b, then c b a, and ends as c a b.
  EXPECT_EQ(EE::SibIdx(c), 2);
  EE::SibFirst(c);
  EXPECT_EQ(EE::ChildGos(root), (std::vector<Entity*>{&c, &a, &b}));
  EE::SibLast(a);
  EXPECT_EQ(EE::ChildGos(root), (std::vector<Entity*>{&c, &b, &a}));
  EE::SibIdx(a, 1);
  EXPECT_EQ(EE::SibIdx(a), 1);
}

TEST_F(SceneTree, ParentToANodeKeepsTheWorldPlacement) {
  b.transform().SetPosition({10, 0, 0});
  b.transform().SetLocalScale({2, 2, 2});
  a.transform().SetPosition({4, 2, 0});
  EE::Parent(a, b.transform());
  EXPECT_EQ(a.transform().parent(), &b.transform());
  ExpectNear(a.transform().position(), {4, 2, 0});
  // Keeping the world position means solving for the local one: the offset from b is (4 - 10, 2,
  // 0) = (-6, 2, 0), and dividing by b's scale of 2 gives (-3, 1, 0).
  ExpectNear(a.transform().localPosition(), {-3, 1, 0});
}

TEST_F(SceneTree, DestroyChildsOfAKindTakesTheRangeOfThatList) {
  struct Case {
    int sta, end;
    std::vector<std::string> left;
  };
  // The end is exclusive and -1 means up to the end of the list, so {0, 2} takes k0 and k1 and
  // leaves k2. A start past the last entry, as in {3, -1}, takes nothing.
  const Case cases[] = {
      {1, -1, {"k0"}},
      {0, 2, {"k2"}},
      {1, 2, {"k0", "k2"}},
      {2, 99, {"k0", "k1"}},  // an end past the list stops at its last entry
      {3, -1, {"k0", "k1", "k2"}},
  };
  for (const Case& tc : cases) {
    Entity& holder = world.CreateEntity("holder");
    // The unmarked child sits second so that child positions and Marker list positions differ: k1
    // is child 2 but list entry 1, and the range {1, 2} must take k1, not "plain".
    for (const char* name : {"k0", "plain", "k1", "k2"}) {
      Entity& kid = world.CreateEntity(name, &holder.transform());
      if (name[0] == 'k') kid.AddComponent<Marker>();
    }
    EE::DestroyChilds<Marker>(holder, tc.sta, tc.end);
    world.Step(1.0f / 60);
    std::vector<std::string> left;
    for (Entity* kid : EE::ChildGos(holder))
      if (kid->name != "plain") left.push_back(kid->name);
    EXPECT_EQ(left, tc.left) << tc.sta << ".." << tc.end;
    EXPECT_NE(EE::FindGo(holder, "plain"), nullptr);  // children without the kind stay
    world.Destroy(holder);
    world.Step(1.0f / 60);
  }
}

TEST_F(SceneTree, DestroyChildsTakesDirectChildrenByPosition) {
  // Without a kind, the range counts direct children by position, so starting at 1 takes b and c.
  EE::DestroyChilds(root, 1, -1);
  world.Step(1.0f / 60);
  EXPECT_EQ(EE::ChildGos(root), std::vector<Entity*>{&a});
}

TEST_F(SceneTree, EnabledNeedsALiveEntityWithItsOwnFlagSet) {
  Ref<Entity> child = b0;
  EXPECT_TRUE(EE::Enabled(child));
  b.SetActive(false);
  EXPECT_TRUE(EE::Enabled(child));  // its own flag, not the hierarchy's
  b0.SetActive(false);
  EXPECT_FALSE(EE::Enabled(child));
  // Switched on again first, so that the false result after the destroy comes from the entity
  // being gone and not from its flag.
  b0.SetActive(true);
  EE::Destroy(b0, 0);
  world.Step(1.0f / 60);
  EXPECT_FALSE(EE::Enabled(child));
  EXPECT_FALSE(EE::Enabled(nullptr));
}

TEST_F(SceneTree, DestroyWithADelayWaitsThatLong) {
  Ref<Entity> target = c;
  EE::Destroy(c, 0.5f);
  // Twenty steps of 1/60 s come to about 0.33 s, short of the 0.5 s delay; twenty more reach about
  // 0.67 s, past it. The Ref turns false once the entity is destroyed.
  for (int frame = 0; frame < 20; ++frame) world.Step(1.0f / 60);
  EXPECT_TRUE(target);
  for (int frame = 0; frame < 20; ++frame) world.Step(1.0f / 60);
  EXPECT_FALSE(target);
}
