// Creation from templates and primitives: world placement under a parent, scale and
// name, the component handed back, descendants by index path, delayed destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/Renderers.h"
#include "engine/scene/World.h"
#include "tests/toolkit/curves/VecChecks.h"
#include "toolkit/curves/Crt.h"

using engine::Entity;
using engine::Quat;
using engine::Vec3;

namespace {

// Records the name and place its entity had when it was created.
struct Probe : engine::Behaviour {
  std::string awakeName;
  // No case places anything at (-99, -99, -99), so a Probe whose Awake never ran fails the
  // position check instead of passing by chance.
  Vec3 awakePosition{-99, -99, -99};
  void Awake() override {
    // Copied at this moment, so a name or place given only after waking would still show up as a
    // mismatch.
    awakeName = entity().name;
    awakePosition = transform().position();
  }
};

// Fixture shared by the creation tests: a template that builds a small tree, a displaced parent to
// create under, and one placement used throughout. The world owns the entities, so parent_ is a
// plain pointer that is good only while world_ lives.
class CrtCreateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Crate -> [Lid, Shelf -> [Left, Right (with a Probe)]], a Probe on the crate too.
    crate_ = [](engine::World& w) -> Entity& {
      Entity& root = w.CreateEntity("Crate");
      root.AddComponent<Probe>();
      // Creation order sets the child indices the path tests rely on: Lid is 0 and Shelf is 1,
      // then Left is 0 and Right is 1 below Shelf, so "1/1" means Right.
      w.CreateEntity("Lid", &root.transform());
      Entity& shelf = w.CreateEntity("Shelf", &root.transform());
      w.CreateEntity("Left", &shelf.transform());
      w.CreateEntity("Right", &shelf.transform()).AddComponent<Probe>();
      return root;
    };
    parent_ = &world_.CreateEntity("Stand");
    // The parent is moved, turned and scaled so that world and local values differ; a placement
    // wrongly applied as local would not land at tf_.
    parent_->transform().SetPosition({10, 0, 0});
    parent_->transform().SetRotation(Quat::Euler(0, 90, 0));
    parent_->transform().SetLocalScale({2, 2, 2});
    engine::Log::SetEcho(false);
  }
  void TearDown() override { engine::Log::SetEcho(true); }
  void RunSeconds(float s) {
    // Adding a half rounds to the nearest whole frame, so a product just below an integer does not
    // lose one: 0.3 s gives 18 steps, 0.4 s gives 24.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) world_.Step(1.0f / 60);
  }

  engine::World world_;
  engine::Template crate_;
  Entity* parent_ = nullptr;
  const Tf tf_{Vec3{1, 2, 3}, Vec3{0, 45, 0}, Vec3{0.5f, 1, 3}};
};

TEST_F(CrtCreateTest, GoPlacesInTheWorldAndNamesUnlessEmpty) {
  struct Case {
    const char* name;
    const char* expected;
    bool withParent;
  };
  // An empty name falls back to the template root's own name, with or without a parent.
  const Case cases[] = {{"Fruit crate", "Fruit crate", true}, {"", "Crate", false}, {"", "Crate", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.withParent ? " under a parent" : ""));
    engine::Transform* parTf = c.withParent ? &parent_->transform() : nullptr;
    engine::Transform* t = Crt::Go(&crate_, tf_, c.name, parTf);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->parent(), parTf);
    EXPECT_TRUE(Near(t->position(), tf_.t));
    EXPECT_TRUE(t->rotation() == tf_.q());
    // Go sets the scale as the local one, unlike position and rotation: under the doubled parent
    // the crate's world scale becomes (1, 2, 6).
    EXPECT_TRUE(Near(t->localScale(), tf_.s));
    EXPECT_EQ(t->entity().name, c.expected);
    Probe* probe = t->entity().GetComponent<Probe>();
    EXPECT_EQ(probe->awakeName, c.expected);  // named and placed before it woke
    EXPECT_TRUE(Near(probe->awakePosition, tf_.t));
  }
}

TEST_F(CrtCreateTest, GoHandsBackTheRequestedComponent) {
  Probe* probe = Crt::Go<Probe>(&crate_, tf_);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->entity().name, "Crate");
  EXPECT_EQ(Crt::Go<engine::MeshRenderer>(&crate_, tf_), nullptr);
}

TEST_F(CrtCreateTest, MissingTemplateCreatesNothing) {
  // The fixture's own parent is already in the world, so the count is compared with this value and
  // not with zero.
  const int before = world_.entityCount();
  engine::Template empty;
  EXPECT_EQ(Crt::Go(nullptr, tf_), nullptr);
  EXPECT_EQ(Crt::Go(&empty, tf_), nullptr);
  EXPECT_EQ(Crt::DstGo(nullptr, tf_, 1), nullptr);
  EXPECT_EQ(Crt::GoChild(nullptr, tf_, "0"), nullptr);
  EXPECT_EQ(world_.entityCount(), before);
}

TEST_F(CrtCreateTest, ChildPathsFollowChildIndices) {
  struct Case {
    const char* childs;
    const char* found;  // null: the path leaves the tree
  };
  // Each run of digits is one child index and other characters only separate them; no digits at
  // all means the root. The null cases are an index past the root's two children, a step below the
  // childless Lid, and a number too large for a 32-bit int.
  const Case cases[] = {
      {"1/1", "Right"}, {"1 1", "Right"},  {"c1c1", "Right"}, {"1,0", "Left"},  {"0", "Lid"},
      {"", "Crate"},    {"none", "Crate"}, {"2", nullptr},    {"0/0", nullptr}, {"99999999999999", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.childs);
    engine::Transform* t = Crt::GoChild(&crate_, tf_, c.childs);
    if (!c.found) {
      EXPECT_EQ(t, nullptr);
      continue;
    }
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->entity().name, c.found);
  }
  // The crate's root carries a Probe too, so the name check proves the component came from the
  // descendant.
  Probe* right = Crt::GoChild<Probe>(&crate_, tf_, "1/1");
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->entity().name, "Right");
}

TEST_F(CrtCreateTest, DestroyedAfterTheGivenTime) {
  engine::Ref<Entity> whole{&Crt::DstGo(&crate_, tf_, 1.0f)->entity()};
  engine::Transform* right = Crt::DstGoChild(&crate_, tf_, 0.5f, "1/1");
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->entity().name, "Right");
  // The delay applies to the whole created crate, so its root is watched and not just the child
  // handed back.
  engine::Ref<Entity> rightsCrate{&right->root().entity()};
  // The checks fall at about 0.3, 0.7 and 1.2 s, each at least 0.2 s away from the 0.5 s and 1 s
  // deadlines, so a frame more or less does not matter.
  RunSeconds(0.3f);
  EXPECT_TRUE(whole);
  EXPECT_TRUE(rightsCrate);
  RunSeconds(0.4f);
  EXPECT_TRUE(whole);
  EXPECT_FALSE(rightsCrate);
  RunSeconds(0.5f);
  EXPECT_FALSE(whole);
}

TEST_F(CrtCreateTest, PrimitiveTakesPlacementColourAndNameThenKeepsItUnderTheParent) {
  struct Case {
    engine::Color col;
    engine::Color expected;
    engine::Transform* parTf;
  };
  const engine::Color red{1, 0, 0, 1};
  // A clear colour counts as none given and leaves the shape white.
  const Case cases[] = {{red, red, nullptr},
                        {engine::Color::Clear(), engine::Color::White(), nullptr},
                        {red, red, &parent_->transform()}};
  for (const Case& c : cases) {
    Entity& e = Crt::Pri(engine::PrimitiveType::Cube, tf_, c.col, "Block", c.parTf);
    EXPECT_EQ(e.name, "Block");
    EXPECT_EQ(e.transform().parent(), c.parTf);
    EXPECT_TRUE(Near(e.transform().position(), tf_.t));
    EXPECT_TRUE(e.transform().rotation() == tf_.q());
    // Here the world scale must match, unlike with Go: under the doubled parent the local scale
    // has to be (0.25, 0.5, 1.5).
    EXPECT_TRUE(Near(e.transform().lossyScale(), tf_.s));
    ASSERT_NE(e.GetComponent<engine::MeshFilter>(), nullptr);
    EXPECT_EQ(e.GetComponent<engine::Renderer>()->material().color(), c.expected);
  }
  // Without a name it keeps the one the shape comes with.
  EXPECT_EQ(Crt::Pri(engine::PrimitiveType::Sphere, tf_).name,
            engine::CreatePrimitive(world_, engine::PrimitiveType::Sphere).name);
}

}  // namespace
