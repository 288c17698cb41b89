// Look-ups across the world: objects by type, entities by name, path and tag, and a
// behaviour's named field table.
#include "SceneTestKit.h"

using namespace engine;
using namespace scenetest;

namespace {

struct Marker : Behaviour {
  int id = 0;
};
// Never added to an entity, so a query for it must come back empty.
struct Other : Behaviour {};

class FindTest : public ::testing::Test {
 protected:
  // Builds two trees: Root with Child, both active, and Hidden with Kid, where only Hidden is
  // switched off. Kid's own flag stays on, so a look-up that checked just that flag would wrongly
  // return it. Child and Kid share a tag for the same reason.
  void SetUp() override {
    root = &world.CreateEntity("Root");
    child = &world.CreateEntity("Child", &root->transform());
    hidden = &world.CreateEntity("Hidden");
    hiddenKid = &world.CreateEntity("Kid", &hidden->transform());
    root->AddComponent<Marker>().id = 1;
    child->AddComponent<Marker>().id = 2;
    hiddenKid->AddComponent<Marker>().id = 3;
    hidden->SetActive(false);
    child->tag = "Player";
    hiddenKid->tag = "Player";
  }
  World world;
  Entity *root, *child, *hidden, *hiddenKid;
};

TEST_F(FindTest, ObjectsOfTypeSkipInactiveEntitiesUnlessAsked) {
  // Turns the result into ids, so the comparison checks the order as well as the members: 1, 2, 3
  // is the order in which the entities were created.
  auto ids = [](const std::vector<Marker*>& v) {
    std::vector<int> out;
    for (auto* m : v) out.push_back(m->id);
    return out;
  };
  EXPECT_EQ(ids(world.FindObjectsOfType<Marker>()), (std::vector<int>{1, 2}));
  EXPECT_EQ(ids(world.FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(world.FindObjectOfType<Marker>()->id, 1);
  EXPECT_EQ(world.FindObjectOfType<Other>(), nullptr);
  // Takes Child out along with Root, so no active Marker is left. Asking for inactive ones as well
  // still gives id 1 first.
  root->SetActive(false);
  EXPECT_EQ(world.FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(world.FindObjectOfType<Marker>(true)->id, 1);
}

TEST_F(FindTest, FindByNameOrPathSeesActiveEntitiesOnly) {
  struct Case {
    const char* query;
    Entity* expect;
  };
  // A bare name matches at any depth, a path runs from parent to child, and a leading slash is
  // accepted. "Child/Root" fails because the order is reversed, and "Kid" because its parent is
  // inactive.
  const Case cases[] = {{"Root", root},          {"Child", child}, {"Root/Child", child},   {"/Root/Child", child},
                        {"Child/Root", nullptr}, {"Kid", nullptr}, {"Hidden/Kid", nullptr}, {"Missing", nullptr}};
  for (const Case& c : cases) EXPECT_EQ(world.Find(c.query), c.expect) << c.query;
}

TEST_F(FindTest, FindWithTagSkipsInactiveEntities) {
  EXPECT_EQ(world.FindWithTag("Player"), child);
  EXPECT_EQ(world.FindEntitiesWithTag("Player"), (std::vector<Entity*>{child}));
  EXPECT_EQ(world.FindWithTag("Nobody"), nullptr);
  EXPECT_TRUE(child->CompareTag("Player"));
}

TEST_F(FindTest, ComponentsInChildrenAndParents) {
  // The search includes the entity it starts from: Root's own Marker and Child's make two.
  EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
  // Hidden has no Marker itself, so the single result is Kid's, found only because inactive
  // entities are asked for.
  EXPECT_EQ(hidden->GetComponentsInChildren<Marker>(true).size(), 1u);
  EXPECT_EQ(hidden->GetComponentInChildren<Marker>(), nullptr);
  // The upward search also starts at the entity itself, so it stops at Child's own id 2 before
  // reaching Root's 1.
  EXPECT_EQ(child->GetComponentInParent<Marker>()->id, 2);
  EXPECT_EQ(child->GetComponentInParent<Other>(), nullptr);
}

struct Tunable : Behaviour {
  float speed = 2.5f;
  int lives = 3;
  std::string title = "Stall";
  // Each entry ties a name to the member itself, so a write through the table changes the object.
  // The test relies on this when it sets speed to 9 and when it compares a pointer with the
  // address of lives.
  void ListFields(FieldList& f) override {
    f.push_back(MakeField("speed", speed));
    f.push_back(MakeField("lives", lives));
    f.push_back(MakeField("title", title));
  }
};

TEST(Fields, NamedFieldsReadAndWriteAndAWrongTypeReadsAsAbsent) {
  World world;
  Tunable& t = world.CreateEntity().AddComponent<Tunable>();
  HasFields& fields = t;
  // An ASSERT, because the next line dereferences the same look-up.
  ASSERT_NE(fields.FindField<float>("speed"), nullptr);
  *fields.FindField<float>("speed") = 9;
  EXPECT_EQ(t.speed, 9);
  EXPECT_EQ(*fields.FindField<std::string>("title"), "Stall");
  // The type must match exactly: a float field is not converted to int or double, and a wrong type
  // gives the same null as an unknown name.
  EXPECT_EQ(fields.FindField<int>("speed"), nullptr);
  EXPECT_EQ(fields.FindField<double>("speed"), nullptr);
  EXPECT_EQ(fields.FindField<int>("missing"), nullptr);
  EXPECT_EQ(fields.FindField<int>("lives"), &t.lives);
}

}  // namespace
