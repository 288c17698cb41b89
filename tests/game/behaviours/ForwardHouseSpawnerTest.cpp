// The street dresser: rows of "Shop" buildings flush one behind the other on both sides
// of the street, sized by world scale times box volume, and the rows a template without
// depth cannot fill. Also the editor note's two constructors.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/behaviours/DrawIfAttribute.h"
#include "game/behaviours/ForwardHouseSpawner.h"

using namespace engine;

namespace {

// What the one registered "Shop" template builds; each test sets it first.
struct HouseSpec {
  Vec3 scale{1, 1, 1};
  Vec3 boxSize{10, 8, 30};
  bool hasBox = true;
};
HouseSpec gHouse;

void RegisterShop() {
  Templates::Register("Shop/House", [](World& w) -> Entity& {
    Entity& e = w.CreateEntity("House");
    e.transform().SetLocalScale(gHouse.scale);
    e.transform().SetLocalEulerAngles({0, 45, 0});  // replaced by the row's own turn
    if (gHouse.hasBox) e.AddComponent<BoxCollider>().size = gHouse.boxSize;
    return e;
  });
}

struct Placed {
  Vec3 position;
  float yaw;
};

class SpawnerTest : public ::testing::Test {
 public:
  void SetUp() override { RegisterShop(); }

  // Builds the street once and returns each row's buildings ordered along it.
  void Build(float roadWidth = 30) {
    Entity& street = world.CreateEntity("street");
    street.AddComponent<ForwardHouseSpawner>().roadWidth = roadWidth;
    world.Step(1.0f / 60);
    for (Transform* t : street.transform().children()) {
      Placed p{t->position(), t->eulerAngles().y};
      (p.position.x < 0 ? left : right).push_back(p);
    }
    auto byZ = [](const Placed& a, const Placed& b) { return a.position.z < b.position.z; };
    std::sort(left.begin(), left.end(), byZ);
    std::sort(right.begin(), right.end(), byZ);
  }

  World world;
  std::vector<Placed> left, right;
};

}  // namespace

TEST_F(SpawnerTest, BuildingsThirtyDeepGiveFourPerRow) {
  gHouse = HouseSpec{};
  Build();
  ASSERT_EQ(left.size(), 4u);
  ASSERT_EQ(right.size(), 4u);
  const float z[] = {15, 45, 75, 105};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(left[i].position.x, -20, 1e-3f);  // half the road and half the building
    EXPECT_NEAR(right[i].position.x, 20, 1e-3f);
    EXPECT_NEAR(left[i].position.z, z[i], 1e-3f);
    EXPECT_NEAR(right[i].position.z, z[i], 1e-3f);
    EXPECT_NEAR(left[i].yaw, 0, 1e-2f);
    EXPECT_NEAR(right[i].yaw, 180, 1e-2f);  // facing the street
  }
}

TEST_F(SpawnerTest, FootprintIsTheWorldScaleTimesTheBoxSize) {
  struct Case {
    Vec3 scale, boxSize;
    float roadWidth;
    size_t perRow;
    float leftX;
  };
  const Case cases[] = {
      {{2, 1, 0.5f}, {10, 8, 60}, 30, 4, -25},  // 20 wide, 30 deep
      {{1, 1, 1}, {6, 8, 40}, 10, 3, -8},       // 120 units in three
      {{1, 1, 1}, {4, 4, 100}, 0, 1, -2},       // one building is already long enough
      {{1, 1, 1}, {4, 4, 7}, 30, 15, -17},      // 105 units: a little over 100
  };
  for (const Case& tc : cases) {
    gHouse = HouseSpec{tc.scale, tc.boxSize, true};
    World fresh;
    left.clear();
    right.clear();
    Entity& street = fresh.CreateEntity("street");
    street.AddComponent<ForwardHouseSpawner>().roadWidth = tc.roadWidth;
    fresh.Step(1.0f / 60);
    for (Transform* t : street.transform().children())
      (t->position().x < 0 ? left : right).push_back({t->position(), 0});
    EXPECT_EQ(left.size(), tc.perRow);
    EXPECT_EQ(right.size(), tc.perRow);
    ASSERT_FALSE(left.empty());
    EXPECT_NEAR(left[0].position.x, tc.leftX, 1e-3f);
    EXPECT_NEAR(right[0].position.x, -tc.leftX, 1e-3f);
  }
}

TEST_F(SpawnerTest, ATemplateWithoutDepthLeavesTheRowsEmptyWithAWarning) {
  std::vector<std::string> warnings;
  int id = Log::AddListener([&](std::string_view m, std::string_view, LogKind k) {
    if (k == LogKind::Warning) warnings.emplace_back(m);
  });
  Log::SetEcho(false);
  const HouseSpec cases[] = {
      {{1, 1, 1}, {10, 8, 0}, true},
      {{1, 1, 0}, {10, 8, 30}, true},
      {{1, 1, 1}, {10, 8, 30}, false},
  };
  for (const HouseSpec& spec : cases) {
    gHouse = spec;
    warnings.clear();
    left.clear();
    right.clear();
    Build();
    EXPECT_TRUE(left.empty());
    EXPECT_TRUE(right.empty());
    EXPECT_EQ(warnings.size(), 2u);  // one for each row
  }
  Log::RemoveListener(id);
  Log::SetEcho(true);
}

TEST(DrawIfAttributeTest, ListOfValuesMeansShowOnlyForOneOfThem) {
  DrawIfAttribute single("isRound", "bool", true, ComparisonType::NotEqual, DisablingType::ReadOnly);
  EXPECT_EQ(single.comparisonType, ComparisonType::NotEqual);
  EXPECT_EQ(single.disablingType, DisablingType::ReadOnly);
  EXPECT_EQ(std::get<bool>(single.value), true);

  DrawIfAttribute any("shape", "int", {DrawIfAttribute::Value{1}, DrawIfAttribute::Value{3}});
  EXPECT_EQ(any.comparisonType, ComparisonType::Or);
  EXPECT_EQ(any.disablingType, DisablingType::DontDraw);
  EXPECT_EQ(any.values.size(), 2u);
  EXPECT_EQ(static_cast<int>(ComparisonType::Or), 6);
  EXPECT_EQ(static_cast<int>(DisablingType::DontDraw), 1);
}
