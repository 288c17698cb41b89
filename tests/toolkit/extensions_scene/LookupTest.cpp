// Entity-family lookups: index paths in both forms, ancestor levels, siblings, children
// of a kind, names, and component lookups over the entity, its descendants and parents.
#include <string>
#include <variant>
#include <vector>

#include "tests/toolkit/extensions_scene/SceneTree.h"
#include "toolkit/extensions/ExtensionEntity.h"

using namespace engine;
using namespace exttest;
namespace EE = ExtensionEntity;

namespace {

using Path = std::variant<std::string, std::vector<int>>;

// Checks how the lookup helpers travel through the SceneTree: down by index path or name, up by
// level, across to siblings, and over components in both directions. Most tests compare addresses,
// so a result must be the very entity or component in the tree, and a target that does not exist
// must come back as null or an empty list. PathCase pairs one path, as text or as an index array,
// with the name it should reach, and ChildAt turns it into the matching Child overload.
struct PathCase {
  Path path;
  const char* expected;  // name of the descendant reached, or null for none
};

Transform* ChildAt(Entity& go, const Path& path) {
  // The variant's active type picks the overload, so one table can drive both forms.
  if (auto* text = std::get_if<std::string>(&path)) return EE::Child(go, *text);
  return EE::Child(go, std::get<std::vector<int>>(path));
}

}  // namespace

TEST_F(SceneTree, ChildPathTextAndArrayFormsNameTheSameDescendant) {
  // In text, the runs of digits are the indices and other characters merely separate them, so
  // "c1c0" and "/1//0/" both read as 1, 0 and reach b0. A path with no index, such as "abc" or an
  // empty array, stays at root. A negative index, or a step below a childless entity as in "0/0",
  // gives null.
  const PathCase cases[] = {
      {std::string("1/0"), "b0"},      {std::string("1 0"), "b0"},     {std::string("1,1"), "b1"},
      {std::string("c1c0"), "b0"},     {std::vector<int>{1, 0}, "b0"}, {std::string("2"), "c"},
      {std::string(""), "root"},       {std::string("abc"), "root"},   {std::vector<int>{}, "root"},
      {std::string("/1//0/"), "b0"},   {std::string("3"), nullptr},    {std::vector<int>{1, 5}, nullptr},
      {std::vector<int>{-1}, nullptr}, {std::string("0/0"), nullptr},
  };
  for (const PathCase& tc : cases) {
    Transform* t = ChildAt(root, tc.path);
    if (!tc.expected) {
      EXPECT_EQ(t, nullptr);
      continue;
    }
    // A fatal check, because the next line dereferences t.
    ASSERT_NE(t, nullptr) << tc.expected;
    EXPECT_EQ(t->entity().name, tc.expected);
  }
}

TEST_F(SceneTree, ChildOfAKindAndChildGoFollowThePath) {
  Marker& m = b1.AddComponent<Marker>();
  EXPECT_EQ(EE::Child<Marker>(root, "1/1"), &m);
  // The path does reach b0, but b0 carries no Marker, so the result is null; the one on its
  // sibling b1 is not used instead.
  EXPECT_EQ(EE::Child<Marker>(root, std::vector<int>{1, 0}), nullptr);
  EXPECT_EQ(EE::ChildGo(root, "1 1"), &b1);
  EXPECT_EQ(EE::ChildGo(root, "9"), nullptr);
  EXPECT_EQ(EE::Child<Transform>(root, "1"), &b.transform());
}

TEST_F(SceneTree, ParentLevelClimbsLevelPlusOneSteps) {
  struct Case {
    int level;
    Entity* expected;
  };
  // From b0, level 0 is one step up to b and level 1 is two steps up to root. Negative levels
  // count as 0, and level 2 runs past root, giving null.
  const Case cases[] = {{0, &b}, {1, &root}, {-4, &b}, {2, nullptr}};
  for (const Case& tc : cases) {
    EXPECT_EQ(EE::ParentGo(b0, tc.level), tc.expected) << "level " << tc.level;
    Transform* t = EE::Parent(b0, tc.level);
    EXPECT_EQ(t ? &t->entity() : nullptr, tc.expected) << "level " << tc.level;
  }
  Marker& m = root.AddComponent<Marker>();
  EXPECT_EQ(EE::Parent<Marker>(b0, 1), &m);
  // The level fixes which ancestor is asked: b has no Marker, and the search does not go on to the
  // one on root.
  EXPECT_EQ(EE::Parent<Marker>(b0, 0), nullptr);
}

TEST_F(SceneTree, ParentChildAndSiblingStartFromTheRightNode) {
  EXPECT_EQ(EE::ParentChildGo(b0, 1, "2"), &c);
  EXPECT_EQ(EE::ParentChildGo(b0, 0, std::vector<int>{1}), &b1);
  // Climbing past the root gives null before the child path matters.
  EXPECT_EQ(EE::ParentChildGo(b0, 5, "0"), nullptr);
  EXPECT_EQ(EE::SiblingGo(b0, 0), &b0);  // the parent's first child may be itself
  EXPECT_EQ(EE::SiblingGo(a, 2), &c);
  EXPECT_EQ(EE::SiblingGo(root, 0), nullptr);  // a root has no parent
  EXPECT_EQ(EE::Sibling<Transform>(a, 1), &b.transform());
}

TEST_F(SceneTree, ChildsListsDirectChildrenInOrderAndOnlyThoseOfTheKind) {
  std::vector<Entity*> gos = EE::ChildGos(root);
  EXPECT_EQ(gos, (std::vector<Entity*>{&a, &b, &c}));
  EXPECT_EQ(EE::Childs(root).size(), 3u);
  // Markers go on c before a, so the expected order, a then c, shows that the list follows child
  // order and not the order of adding.
  Marker& onC = c.AddComponent<Marker>();
  Marker& onA = a.AddComponent<Marker>();
  b0.AddComponent<Marker>();  // a grandchild is not a direct child
  EXPECT_EQ(EE::Childs<Marker>(root), (std::vector<Marker*>{&onA, &onC}));
}

TEST_F(SceneTree, FindTakesNamesAndSlashPathsBelowTheEntity) {
  EXPECT_EQ(EE::FindGo(root, "b/b1"), &b1);
  EXPECT_EQ(EE::FindGo(root, "c"), &c);
  EXPECT_EQ(EE::FindGo(root, "b1"), nullptr);  // only a direct child by bare name
  EXPECT_EQ(EE::Find(b, "b0"), &b0.transform());
  Marker& m = b0.AddComponent<Marker>();
  EXPECT_EQ(EE::Find<Marker>(root, "b/b0"), &m);
}

TEST_F(SceneTree, ComponentLookupsCoverEntityActiveDescendantsAndAncestors) {
  Marker& onRoot = root.AddComponent<Marker>();
  Marker& onB = b.AddComponent<Marker>();
  Marker& onB0 = b0.AddComponent<Marker>();
  Marker& onC = c.AddComponent<Marker>();
  // Switched off after getting its Marker, so c drops out of the descendant list below while
  // Contains, asked on c itself, still finds the component.
  c.SetActive(false);

  EXPECT_EQ(EE::Gc<Marker>(a), nullptr);
  EXPECT_EQ(EE::Gcic<Marker>(b), &onB);
  // The downward search does not turn back up: root, the parent of a, has a Marker, yet the result
  // is null.
  EXPECT_EQ(EE::Gcic<Marker>(a), nullptr);
  // b1 has none of its own, so the upward search goes on to b.
  EXPECT_EQ(EE::Gcip<Marker>(b1), &onB);
  EXPECT_EQ(EE::Gcsic<Marker>(root), (std::vector<Marker*>{&onRoot, &onB, &onB0}));  // c is inactive
  // The upward list runs from nearest to farthest: b0, b, then root.
  EXPECT_EQ(EE::Gcsip<Marker>(b0), (std::vector<Marker*>{&onB0, &onB, &onRoot}));
  EXPECT_EQ(EE::Gca<Marker>(b), (std::vector<Marker*>{&onB, &onB, &onB0}));  // its own twice
  EXPECT_EQ(EE::Gca<Marker>(a), std::vector<Marker*>{});
  EXPECT_TRUE(EE::Contains<Marker>(c));
  EXPECT_FALSE(EE::Contains<OtherMarker>(root));
  (void)onC;
}

TEST_F(SceneTree, TransformKindIsFoundOnEveryEntity) {
  EXPECT_EQ(EE::Gc<Transform>(a), &a.transform());
  EXPECT_EQ(EE::Gcip<Transform>(b0), &b0.transform());
  EXPECT_EQ(EE::Gcsip<Transform>(b0).size(), 3u);
  EXPECT_EQ(EE::Gcsic<Transform>(b).size(), 3u);
  // Gca joins the entity's own components with the list that Gcsic gives, which holds them again:
  // 1 for b itself, plus 3 for b, b0 and b1, makes 4.
  EXPECT_EQ(EE::Gca<Transform>(b).size(), 4u);
  EXPECT_EQ(EE::Childs<Transform>(root).size(), 3u);
  EXPECT_TRUE(EE::Contains<Transform>(c));
}

TEST_F(SceneTree, TagComparesTheEntitysTag) {
  a.tag = "Player";
  EXPECT_TRUE(EE::Tag(a, "Player"));
  // The comparison is case-sensitive.
  EXPECT_FALSE(EE::Tag(a, "player"));
  // An entity whose tag was never set reads "Untagged".
  EXPECT_TRUE(EE::Tag(b, "Untagged"));
}
