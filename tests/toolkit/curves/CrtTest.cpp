// Random placement: where and how entities are placed and parented, the spacing and
// the count that existing entities take up, giving up after the attempt limit in a
// box too small for the spacing, and empty template lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "tests/toolkit/curves/VecChecks.h"
#include "toolkit/curves/Crt.h"
#include "toolkit/extensions/Rnd.h"

using engine::Entity;
using engine::Quat;
using engine::Vec3;

namespace {

// Records where its entity stood when it was created.
struct Probe : engine::Behaviour {
  // The start value lies far from the positions the tests ask for, so a probe that never woke
  // fails the comparison instead of passing by luck.
  Vec3 awakePosition{-99, -99, -99};
  void Awake() override { awakePosition = transform().position(); }
};

// The tilt is about x, while the rotation the placement test passes in is about z, so a result
// shows which of the two was used.
const Quat kTreeTilt = Quat::Euler(30, 0, 0);

// Each test gets a new fixture, hence an empty world, empty warnings and the same random sequence.
// Tests pass the addresses of tree_ and rock_ as the template list.
class CrtTest : public ::testing::Test {
 protected:
  // The fixed seed makes the draws of a test the same on each run, whichever tests ran before it.
  void SetUp() override {
    engine::Random::InitState(77);
    tree_ = [](engine::World& w) -> Entity& {
      Entity& e = w.CreateEntity("Tree");
      e.transform().SetRotation(kTreeTilt);
      e.AddComponent<Probe>();
      return e;
    };
    rock_ = [](engine::World& w) -> Entity& { return w.CreateEntity("Rock"); };
    // The listener captures this, so it must be removed before the fixture is destroyed; TearDown
    // does that with the stored id, even when an assertion ended the test early.
    logId_ = engine::Log::AddListener([this](std::string_view msg, std::string_view, engine::LogKind kind) {
      if (kind == engine::LogKind::Warning) warnings_.emplace_back(msg);
    });
    engine::Log::SetEcho(false);
  }
  void TearDown() override {
    engine::Log::SetEcho(true);
    engine::Log::RemoveListener(logId_);
  }

  // Compares each pair once. With fewer than two points it returns 1e30, so a spacing check on an
  // empty or single placement passes.
  static float MinSpacing(const std::vector<Vec3>& pts) {
    float best = 1e30f;
    for (size_t i = 0; i < pts.size(); ++i)
      for (size_t j = i + 1; j < pts.size(); ++j) best = std::min(best, engine::Distance(pts[i], pts[j]));
    return best;
  }
  static std::vector<Vec3> Positions(const std::vector<Entity*>& es) {
    std::vector<Vec3> out;
    for (Entity* e : es) out.push_back(e->transform().position());
    return out;
  }

  engine::World world_;
  engine::Template tree_, rock_;
  std::vector<std::string> warnings_;
  int logId_ = 0;
};

TEST_F(CrtTest, PlacedEntityStandsAtThePointWithTheChosenRotation) {
  Entity& parent = world_.CreateEntity("Parent");
  // The parent is both moved and turned, so a position or rotation applied relative to it would
  // miss the expected values below.
  parent.transform().SetPosition({5, 0, 5});
  parent.transform().SetRotation(Quat::Euler(0, 90, 0));
  const Quat given = Quat::Euler(0, 0, 45);
  const Vec3 pos{1, 2, 3};
  struct Case {
    RotType rt;
    engine::Transform* parTf;
  };
  const Case cases[] = {{RotType::Def, nullptr},
                        {RotType::Def, &parent.transform()},
                        {RotType::Rot, nullptr},
                        {RotType::Rot, &parent.transform()},
                        {RotType::Rnd, &parent.transform()}};
  for (const Case& c : cases) {
    SCOPED_TRACE("rotation type " + std::to_string(static_cast<int>(c.rt)) + (c.parTf ? " with parent" : ""));
    Entity* e = Crt::RndGo(pos, {&tree_}, c.rt, given, c.parTf);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->name, "Tree");
    EXPECT_EQ(e->transform().parent(), c.parTf);
    EXPECT_TRUE(Near(e->transform().position(), pos));
    EXPECT_TRUE(Near(e->GetComponent<Probe>()->awakePosition, pos));  // placed before it woke
    Quat q = e->transform().rotation();
    switch (c.rt) {
      case RotType::Def:
        // The template's own tilt must survive, also under the turned parent.
        EXPECT_TRUE(q == kTreeTilt);
        break;
      case RotType::Rot:
        EXPECT_TRUE(q == given);
        break;
      case RotType::Rnd:
        // The tree starts tilted by 30 degrees, so up stays up only if the random turn replaces
        // that tilt; added to it, the axis would lean.
        EXPECT_TRUE(Near(q * Vec3::Up(), Vec3::Up()));  // a turn about y only
        break;
    }
  }
}

TEST_F(CrtTest, RandomTurnsDiffer) {
  Quat first = Crt::RndGo(Vec3{}, {&rock_}, RotType::Rnd)->transform().rotation();
  // One repeated rotation is no failure: up to five more draws are made, and the loop stops at the
  // first that differs.
  bool differs = false;
  for (int i = 0; i < 5 && !differs; ++i)
    differs = !(Crt::RndGo(Vec3{}, {&rock_}, RotType::Rnd)->transform().rotation() == first);
  EXPECT_TRUE(differs);
}

TEST_F(CrtTest, BoxPlacementStaysInsideTheBoxAndUsesEveryTemplate) {
  // The corners are mixed on purpose: a is the larger in x and y, b in z. Each axis has to be
  // ordered by itself.
  const Vec3 a{4, 1, -2}, b{-4, 0, 2};
  std::vector<Entity*> made = Crt::RndGos(a, b, {&tree_, &rock_}, 60);
  ASSERT_EQ(made.size(), 60u);
  int trees = 0;
  for (Entity* e : made) {
    Vec3 p = e->transform().position();
    EXPECT_TRUE(p.x >= -4 && p.x <= 4 && p.y >= 0 && p.y <= 1 && p.z >= -2 && p.z <= 2) << p;
    // The comparison adds 1 for a tree and 0 for a rock, so a total strictly between 0 and 60
    // proves that both templates were drawn.
    trees += e->name == "Tree";
  }
  EXPECT_GT(trees, 0);
  EXPECT_LT(trees, 60);
}

TEST_F(CrtTest, SpacedPlacementKeepsTheMinimumDistance) {
  std::vector<Entity*> made = Crt::RndGos({0, 0, 0}, {20, 0, 20}, {&rock_}, 8, 4.0f);
  ASSERT_EQ(made.size(), 8u);
  EXPECT_GE(MinSpacing(Positions(made)), 4.0f);
  // Eight points 4 apart fit easily in a 20 by 20 area, so the attempt limit must not be reached.
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(CrtTest, ExistingEntitiesCountTowardTheTotalAndKeepTheirSpace) {
  struct Case {
    int existing, n, made;
  };
  // n is the total wanted, existing ones included: 2 of 5 leaves 3 to make, and 6 of 5 makes none
  // rather than a negative count.
  const Case cases[] = {{2, 5, 3}, {5, 5, 0}, {6, 5, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.existing) + " existing, n " + std::to_string(c.n));
    std::vector<Entity*> gos{nullptr};  // an absent entry takes no place
    for (int i = 0; i < c.existing; ++i) {
      Entity& e = world_.CreateEntity("Old");
      // The old entities stand 10 apart, so among themselves they can't break the spacing of 3.
      e.transform().SetPosition({i * 10.0f, 0, 0});
      gos.push_back(&e);
    }
    std::vector<Entity*> made = Crt::RndGos({0, 0, 0}, {40, 0, 40}, gos, {&rock_}, c.n, 3.0f);
    ASSERT_EQ(static_cast<int>(made.size()), c.made);
    std::vector<Vec3> all = Positions(made);
    // Starts at 1 because gos[0] is the null entry.
    for (int i = 1; i <= c.existing; ++i) all.push_back(gos[i]->transform().position());
    EXPECT_GE(MinSpacing(all), 3.0f);
  }
}

TEST_F(CrtTest, CrowdedBoxGivesUpAfterTheAttemptLimit) {
  const Vec3 a{0, 0, 0}, b{1, 0, 1};  // no two points of this box are 10 apart
  engine::Random::InitState(5);
  std::vector<Entity*> made = Crt::RndGos(a, b, {&rock_}, 5, 10.0f);
  // The next value drawn depends on how many draws the call used, so it must be read before
  // anything else draws.
  const float after = Rnd::Val();
  EXPECT_EQ(made.size(), 1u);
  ASSERT_EQ(warnings_.size(), 1u);

  // Replay the draws: the first point is taken (with its template draw), then every
  // other attempt is refused. The next value matches only after exactly the limit.
  engine::Random::InitState(5);
  Rnd::Pos(a, b);
  Rnd::List(Crt::TemplateList{&rock_});
  // Starts at 1 because the successful placement counts as an attempt too. Refused attempts draw a
  // position but no template.
  for (int i = 1; i < Crt::kMaxPlaceAttempts; ++i) Rnd::Pos(a, b);
  EXPECT_EQ(Rnd::Val(), after);
  EXPECT_EQ(Crt::kMaxPlaceAttempts, 100000);
}

TEST_F(CrtTest, NoTemplatesCreateNothing) {
  const int before = world_.entityCount();
  EXPECT_EQ(Crt::RndGo(Vec3{}, {}), nullptr);
  // A list that holds only null is treated like an empty one.
  EXPECT_EQ(Crt::RndGo(Vec3{}, {nullptr}), nullptr);
  EXPECT_TRUE(Crt::RndGos({0, 0, 0}, {1, 1, 1}, {}, 3).empty());
  EXPECT_TRUE(Crt::RndGos({0, 0, 0}, {9, 9, 9}, {}, 3, 1.0f).empty());
  EXPECT_EQ(world_.entityCount(), before);
  EXPECT_EQ(warnings_.size(), 4u);  // one for each call
}

}  // namespace
