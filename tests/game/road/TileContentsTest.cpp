// What a tile puts up when told: stalls filled with one kind of fruit at one price, the
// price label, the side rules, refilling, and pedestrians walking.
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Time.h"
#include "game/run/Fruit.h"
#include "game/run/Prices.h"
#include "tests/game/road/RoadFixture.h"

namespace {

using engine::Entity;
using engine::Transform;
using engine::Vec3;

// Works on the only tile of an extra road, laid as an empty one, so the stalls a test finds come
// from its own calls.
class TileContents : public RoadTest {
 protected:
  TilePrefab& tile() { return *tile_; }
  void SetUp() override {
    // The base set-up has to run first: it starts the game whose world ExtraRoad builds in.
    RoadTest::SetUp();
    tile_ = ExtraRoad(1, 1).spawnedTiles.front().Get();
  }

 private:
  TilePrefab* tile_ = nullptr;

 protected:
  // The stalls standing at each spawn point. Replaced ones are only gone after the
  // frame's destroys, so tests step a frame before they look.
  std::vector<Entity*> StallsAt(int k) {
    std::vector<Entity*> out;
    for (Transform* child : tile().spawnPositions[k]->transform().children())
      if (child->entity().GetComponent<Languu>()) out.push_back(&child->entity());
    return out;
  }
  // Returns the points in ascending order. Points 0 to 2 belong to side 0 and 3 to 5 to side 1, so
  // with one stall per side the first entry is side 0's.
  std::vector<int> OccupiedPoints() {
    std::vector<int> out;
    for (int k = 0; k < 6; ++k)
      if (!StallsAt(k).empty()) out.push_back(k);
    return out;
  }
};

TEST_F(TileContents, PlacesStallsOnTheirSidesSpawnPoints) {
  // The i-th set in allowed is matched with the i-th occupied point, which works because
  // OccupiedPoints is sorted. Points 2 and 5 are in no set, so a stall there fails the case.
  struct Case {
    int spawnNum, side;  // side -1: the one-argument call
    std::vector<std::set<int>> allowed;
  };
  const Case cases[] = {
      {2, -1, {{0, 1}, {3, 4}}},
      {1, 0, {{0, 1}}},
      {1, 1, {{3, 4}}},
      {1, -1, {{0, 1, 3, 4}}},
  };
  for (const Case& c : cases) {
    c.side < 0 ? tile().ActivateRandomFruit(c.spawnNum) : tile().ActivateRandomFruit(c.spawnNum, c.side);
    // Lets the previous case's stalls be destroyed; otherwise they would still be counted among
    // the occupied points.
    game.Step();
    std::vector<int> points = OccupiedPoints();
    SCOPED_TRACE(::testing::Message() << "spawnNum " << c.spawnNum << ", side " << c.side);
    ASSERT_EQ(points.size(), c.allowed.size());
    for (size_t i = 0; i < points.size(); ++i) EXPECT_TRUE(c.allowed[i].count(points[i])) << points[i];
  }
}

TEST_F(TileContents, AStallGetsSixFruitOfOneKindAndPriceAndShowsThePrice) {
  for (int side : {0, 1}) {
    // A copy of the generator taken before the call, so it replays the draw the tile is about to
    // make. This holds only while the price is the first thing drawn from that generator; an
    // earlier draw would shift the expected value.
    engine::Rng priceDraw = tile().randomGauss->random;
    tile().ActivateRandomFruit(1, side);
    int expected = static_cast<int>(RandomGaussian(priceDraw, tile().averageSellPrice, 1));
    game.Step();
    std::vector<Entity*> stall = StallsAt(OccupiedPoints().at(0));
    ASSERT_EQ(stall.size(), 1u);
    std::vector<Fruit*> fruit = stall[0]->GetComponentsInChildren<Fruit>();
    ASSERT_EQ(fruit.size(), 6u);
    for (Fruit* f : fruit) {
      EXPECT_EQ(f->price, expected);
      EXPECT_EQ(f->entity().name, fruit[0]->entity().name);
      EXPECT_EQ(f->transform().localPosition(), Vec3{});
      EXPECT_TRUE(f->transform().parent()->entity().CompareTag("Spawn"));
    }
    engine::TextMesh* label = stall[0]->GetComponent<Languu>()->priceText.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "$" + std::to_string(expected));
    EXPECT_EQ(label->fontSize, 10);
    EXPECT_EQ(label->color, engine::Color::Bytes(144, 238, 144, 255));
  }
}

TEST_F(TileContents, SideZeroReversesTheStallsOrderAndSideOneTurnsItsModel) {
  tile().ActivateRandomFruit(1, 0);
  game.Step();
  // This reference is good only until the next refill and step, which destroy the stall, so its
  // checks come before the side 1 call.
  Entity& right = *StallsAt(OccupiedPoints().at(0)).at(0);
  EXPECT_EQ(right.transform().GetChild(0)->entity().name, "PriceBoard");
  EXPECT_EQ(right.transform().Find("MeshCont")->localRotation(), engine::Quat::Identity());
  std::vector<Transform*> mesh = right.transform().Find("MeshCont")->children();
  EXPECT_EQ(mesh.back()->entity().name, "girlstand Variant");

  tile().ActivateRandomFruit(1, 1);
  game.Step();
  Entity& left = *StallsAt(OccupiedPoints().at(0)).at(0);
  EXPECT_EQ(left.transform().GetChild(0)->entity().name, "MeshCont");
  // This quaternion is a half turn; the side 0 stall above keeps the identity.
  EXPECT_EQ(left.transform().Find("MeshCont")->localRotation(), engine::Quat(0, 1, 0, 0));
}

TEST_F(TileContents, RefillingDestroysTheOldStallsButKeepsTheFinishLine) {
  // The call with no stalls comes first to put up the finish line that the later refills must
  // leave standing.
  tile().ActivateRandomFruit(0);
  tile().ActivateRandomFruit(2);
  game.Step();
  // Plain pointers, usable only until the next refill is stepped. The fruit is therefore held
  // through a Ref, which reads as empty once its entity is gone.
  std::vector<Entity*> old = {StallsAt(OccupiedPoints()[0])[0], StallsAt(OccupiedPoints()[1])[0]};
  engine::Ref<Entity> oldFruit = old[0]->GetComponentInChildren<Fruit>()->entity();
  tile().ActivateRandomFruit(1, 1);
  game.Step();
  EXPECT_FALSE(oldFruit) << "the old stall's fruit went with it";
  EXPECT_EQ(OccupiedPoints().size(), 1u);
  EXPECT_TRUE(HasFinish(*tile().startPoint));
  tile().DeactivateAllFruit(0, 0);
  game.Step();
  EXPECT_TRUE(OccupiedPoints().empty());
  EXPECT_TRUE(HasFinish(*tile().startPoint));
}

TEST_F(TileContents, AStallWithoutMeshContOnSideOneIsLoggedAndLeftUnturned) {
  // With a single factory in the list, whichever stall is picked is the bare one. Side 1 is used
  // because that is where the model container gets turned.
  tile().languus = {[](engine::World& w) -> Entity& {
    Entity& bare = w.CreateEntity("BareStall");
    bare.AddComponent<Languu>();
    return bare;
  }};
  tile().ActivateRandomFruit(1, 1);
  game.Step();
  EXPECT_EQ(OccupiedPoints().size(), 1u);
  EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(),
                          [](const auto& l) { return l.message.find("MeshCont") != std::string::npos; }));
}

TEST_F(TileContents, PedestriansWalkOneToThreeUnitsASecondAlongTheirPointsBackwardAxis) {
  tile().SpawnPedestrian();
  int placed = 0;
  for (auto& point : tile().pedestrianSpawnPos)
    for (Transform* walker : point->transform().children()) {
      ++placed;
      EXPECT_TRUE(walker->entity().CompareTag("Pedestrian"));
      EXPECT_EQ(walker->localPosition(), Vec3(0, 2, 0));
    }
  EXPECT_EQ(placed, 1);

  const float dt = 1.0f / 60;
  // WalkPedestrian is called directly rather than through a world step, so the frame time it moves
  // by is set by hand.
  engine::Time::deltaTime = dt;
  std::set<int> speeds;
  for (int frame = 0; frame < 300; ++frame)
    for (auto& point : tile().pedestrianSpawnPos) {
      // Walking moves the spawn point itself and the pedestrian rides along as its child, so the
      // point's position is what gets measured.
      Transform& t = point->transform();
      Vec3 before = t.position(), back = -t.forward();
      tile().WalkPedestrian();
      Vec3 step = t.position() - before;
      // The part of the step along the backward axis, turned into units per second: a step of 1/30
      // at 1/60 s gives 2. The next check requires the sideways remainder to be zero.
      float speed = engine::Dot(step, back) / dt;
      EXPECT_NEAR((step - back * engine::Dot(step, back)).Magnitude(), 0, 1e-4f);
      ASSERT_GE(speed, 1 - 1e-3f);
      ASSERT_LE(speed, 3 + 1e-3f);
      speeds.insert(static_cast<int>(std::lround(speed)));
    }
  // All three speeds have to turn up at least once, which is why the walk is sampled over 300
  // frames.
  EXPECT_EQ(speeds, (std::set<int>{1, 2, 3}));
}

}  // namespace
