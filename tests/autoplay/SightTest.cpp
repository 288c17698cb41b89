// What the autoplayer reads off the scene: prices from labels (not money notes), fruit
// on counters, in arms and in buyers' hands, the budget label, and only what the
// camera shows.
#include <gtest/gtest.h>

#include "app/autoplay/Sight.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

using namespace engine;

TEST(Sight, ReadsPricesOnlyFromPriceLabels) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"$12", 12},
      {"$0", 0},
      {"$-3", -3},
      {"-$20", std::nullopt},
      {"+$42", std::nullopt},
      {"$", std::nullopt},
      {"$1x", std::nullopt},
      {"", std::nullopt},
      {"per fruit", std::nullopt},
  };
  for (auto& [label, price] : cases) EXPECT_EQ(ReadPrice(label), price) << label;
}

namespace {

// A road scene as the game builds it, reduced to what the autoplayer looks at.
struct RoadScene : ::testing::Test {
  World world;
  SightIndex index;

  Entity& At(const char* name, Vec3 place, Transform* parent = nullptr, const char* tag = "Untagged") {
    Entity& e = world.CreateEntity(name, parent);
    e.transform().SetPosition(place);
    e.tag = tag;
    return e;
  }
  Entity& Child(Entity& parent, const char* name) { return world.CreateEntity(name, &parent.transform()); }
  void Items(Entity& holder, int n) {
    for (int i = 0; i < n; ++i) Child(holder, "Fruit");
  }
  void Label(Entity& parent, const char* text) { Child(parent, "Label").AddComponent<TextMesh>().text = text; }

  Entity& Character(int held, const char* budget) {
    Entity& c = At("Player", {0.5f, 0, 0}, nullptr, "Player");
    Items(Child(Child(c, "MeshCont"), "FruitHolder"), held);
    Child(Child(c, "BudgetTextContainer"), "BudgetText").AddComponent<Text>().text = budget;
    return c;
  }
  Entity& Stall(Vec3 place, const char* price, int fruit) {
    Entity& s = At("Stall", place, nullptr, "Languu");
    Label(s, "-$20");  // a payment flying to the seller
    Label(Child(s, "PriceBoard"), price);
    for (int i = 0; i < 6; ++i) {
      Entity& spot = Child(s, "Spawn");
      spot.tag = "Spawn";
      Items(spot, i < fruit ? 1 : 0);
    }
    return s;
  }
  Entity& Buyer(Vec3 place, const char* price, int row, int inHands, bool bubbleShown = true) {
    Entity& b = At("Buyer", place, nullptr, "Buyer");
    Entity& meshCont = Child(b, "MeshCont");
    Items(Child(Child(Child(meshCont, "man2animation"), "FruitHolder"), "FruitParent"), inHands);
    Entity& bubble = Child(meshCont, "SpeechBubbleCont");
    Entity& content = Child(bubble, "PriceTextCont");
    Label(content, price);
    Label(content, "per fruit");
    Items(Child(content, "FruitPos"), row);
    bubble.SetActive(bubbleShown);
    return b;
  }
};

}  // namespace

TEST_F(RoadScene, SeesTheCharacterAndTheTradersAhead) {
  Character(3, "$85");
  Stall({3.4f, 0, 12}, "$9", 4);
  Buyer({-3.4f, 0, 40}, "$14", 3, 1);
  Buyer({3.4f, 0, 42}, "$15", 2, 0, false);  // its bubble has faded
  At("Walker", {6, 2, 20}, nullptr, "Pedestrian");
  Sight s = LookAt(world, index);
  ASSERT_TRUE(s.character);
  EXPECT_FLOAT_EQ(s.x, 0.5f);
  EXPECT_EQ(s.held, 3);
  EXPECT_EQ(s.budget, 85);
  ASSERT_EQ(s.stalls.size(), 1u);
  EXPECT_EQ(s.stalls[0].price, 9);
  EXPECT_EQ(s.stalls[0].fruit, 4);
  EXPECT_FLOAT_EQ(s.stalls[0].ahead, 12);
  ASSERT_EQ(s.buyers.size(), 2u);
  EXPECT_EQ(s.buyers[0].price, 14);
  EXPECT_EQ(s.buyers[0].wants, 2);
  EXPECT_EQ(s.buyers[0].inHands, 1);
  EXPECT_FALSE(s.buyers[1].price.has_value());
  EXPECT_EQ(s.buyers[1].wants, 0);
  ASSERT_EQ(s.walkers.size(), 1u);
  EXPECT_FLOAT_EQ(s.walkers[0].x, 6);
  EXPECT_FALSE(s.playButton || s.replayButton);
}

TEST_F(RoadScene, BudgetLabelWithoutANumberReadsAsUnknown) {
  Character(0, "");
  EXPECT_FALSE(LookAt(world, index).budget.has_value());
}

TEST_F(RoadScene, OnlyWhatTheCameraShowsIsSeenAndFarLabelsAreUnreadable) {
  Entity& eye = At("Camera", {0, 10, -7.5f}, nullptr, "MainCamera");
  eye.transform().SetEulerAngles({36, 0, 0});
  eye.AddComponent<Camera>().fieldOfView = 68;
  Character(0, "$100");
  Stall({3.4f, 0, 10}, "$9", 6);
  Stall({3.4f, 0, -20}, "$8", 6);  // behind the camera
  Stall({3.4f, 0, 60}, "$7", 6);   // in view, deep in the fog
  const bool fog = RenderSettings::fog;
  const float start = RenderSettings::fogStartDistance, end = RenderSettings::fogEndDistance;
  RenderSettings::fog = true;
  RenderSettings::fogStartDistance = 28;
  RenderSettings::fogEndDistance = 70;
  Sight s = LookAt(world, index);
  RenderSettings::fog = fog;
  RenderSettings::fogStartDistance = start;
  RenderSettings::fogEndDistance = end;
  ASSERT_EQ(s.stalls.size(), 2u);
  EXPECT_EQ(s.stalls[0].price, 9);
  EXPECT_FALSE(s.stalls[1].price.has_value());
}

// The look keeps where things are between looks; what comes, goes, hides or is sold in
// between is seen at the next look all the same.
TEST_F(RoadScene, SeesWhatChangedSinceTheLastLook) {
  Character(0, "$50");
  Entity& first = Stall({3.4f, 0, 12}, "$9", 4);
  Entity& buyer = Buyer({-3.4f, 0, 40}, "$14", 3, 1);
  ASSERT_EQ(LookAt(world, index).stalls.size(), 1u);
  Stall({-3.4f, 0, 20}, "$6", 2);  // a tile comes round with a new stall
  first.SetActive(false);          // and the first one is cleared away
  world.Destroy(buyer);
  world.Step(1.0f / 60);
  Sight s = LookAt(world, index);
  ASSERT_EQ(s.stalls.size(), 1u);
  EXPECT_EQ(s.stalls[0].price, 6);
  EXPECT_TRUE(s.buyers.empty());
}
