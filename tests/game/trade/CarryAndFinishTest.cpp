// What happens to the carried fruit: the stack layout in the holder, pedestrians
// knocking fruit off, and the finish line completing the level once.
#include "engine/anim/Animator.h"
#include "tests/game/trade/TradeFixture.h"

using engine::Entity;
using engine::Vec3;

namespace {

using CarryAndFinish = TradeScene;

// A fruit's place follows from its index i: x is -0.45 for even and 0.45 for odd, and y is 0.4 +
// 0.5 * (i / 2) in whole numbers. Index 5 gives x 0.45 and y 0.4 + 0.5 * 2 = 1.4.
TEST_F(CarryAndFinish, FruitStacksInPairsLeftThenRight) {
  Carry(6, 10);
  // Renamed before the first step, because the name decides the rotation and a fruit is laid out
  // only once.
  holder().GetChild(2)->entity().name = "Banana";
  game.Step();
  float z = holder().localPosition().z;
  const Vec3 expected[] = {{-0.45f, 0.4f, z}, {0.45f, 0.4f, z},  {-0.45f, 0.9f, z},
                           {0.45f, 0.9f, z},  {-0.45f, 1.4f, z}, {0.45f, 1.4f, z}};
  for (int i = 0; i < 6; ++i) {
    Vec3 at = holder().GetChild(i)->localPosition();
    EXPECT_NEAR(at.x, expected[i].x, 1e-5f) << "fruit " << i + 1;
    EXPECT_NEAR(at.y, expected[i].y, 1e-5f) << "fruit " << i + 1;
    EXPECT_NEAR(at.z, expected[i].z, 1e-5f) << "fruit " << i + 1;
  }
  EXPECT_NEAR(engine::Angle(holder().GetChild(2)->localRotation(), engine::Quat::Euler(-90, 0, 0)), 0, 0.01f)
      << "a banana lies on its side";
  EXPECT_NEAR(engine::Angle(holder().GetChild(3)->localRotation(), engine::Quat::Identity()), 0, 0.01f);
}

TEST_F(CarryAndFinish, EachFruitIsLaidOutOnceInTheFrameAfterItArrives) {
  Carry(1, 10);
  game.Step();
  // Moves the first fruit off its computed height of 0.4. The second then shows where its own
  // height comes from: 3 means it was read from the neighbour, 0.4 would mean it was worked out
  // from the index.
  holder().GetChild(0)->SetLocalPosition({0, 3, 0});
  Carry(1, 10);
  game.Step();
  EXPECT_EQ(holder().GetChild(0)->localPosition().y, 3) << "already laid out: left where it is";
  EXPECT_NEAR(holder().GetChild(1)->localPosition().y, 3, 1e-5f) << "the next one follows its neighbour";
}

TEST_F(CarryAndFinish, NothingIsLaidOutOutsidePlaying) {
  GameController::State = GameState::Pause;
  Carry(2, 10);
  // Read after Carry, so it holds the position the fruit got when it was parented, before any
  // frame could lay it out.
  Vec3 before = holder().GetChild(1)->localPosition();
  game.Step();
  EXPECT_EQ(holder().GetChild(1)->localPosition(), before);
}

// Of F0 to F4, the first step releases F0, F2 and F4. F1 and F3 move down to indices 0 and 1, so
// later steps release F1 and then F3.
TEST_F(CarryAndFinish, PedestrianKnocksEveryOtherFruitOffEachStep) {
  Carry(5, 10);
  game.Step();
  Entity& walkway = world().CreateEntity("Walkway");
  Entity& walker = MakeVolume("Pedestrian", {0, 0, 0.5f}, &walkway.transform());
  // Without gravity the walker stays in place and keeps overlapping the character through the
  // later steps.
  walker.AddComponent<engine::Rigidbody>().useGravity = false;
  int before = holder().childCount();
  int steps = 0;
  // Physics runs in 0.02 s steps and a frame lasts 1/60 s, so some frames have no physics step.
  // Stopping at the first change catches the result of exactly one release.
  while (holder().childCount() == before && steps < 10) {
    game.Step();
    ++steps;
  }
  EXPECT_EQ(holder().childCount(), 2) << "first, third and fifth released in one step";
  EXPECT_EQ(holder().GetChild(0)->entity().name, "F1");
  EXPECT_EQ(holder().GetChild(1)->entity().name, "F3");
  game.Step(5);
  EXPECT_EQ(holder().childCount(), 0) << "the rest follow while the pedestrian is inside";
  // Released fruit goes to the pedestrian's parent: the walker itself plus five fruit makes six
  // children.
  EXPECT_EQ(walkway.transform().childCount(), 6);
  // One fruit from the first release and one from the last; both must have lost the FreezeAll that
  // Carry gave them, or they could not fall.
  for (Entity* fruit : {world().Find("F0"), world().Find("F3")}) {
    ASSERT_NE(fruit, nullptr);
    EXPECT_EQ(fruit->GetComponent<engine::Rigidbody>()->constraints, engine::RigidbodyConstraints::None);
  }
}

TEST_F(CarryAndFinish, FinishLineCompletesTheLevelOnce) {
  Carry(2, 10);
  game.Step();
  MakeVolume("Finish", {0, 0, 0.5f});
  // Half a second inside the volume, long enough for the finish branch to run many times.
  game.Step(30);
  EXPECT_TRUE(A::IsLevelCompleted());
  int completes = 0;
  // rfind with position 0 matches only at the start of the text, so this counts the events that
  // begin with the phrase.
  for (const std::string& e : game.EventTexts()) completes += e.rfind("complete level_00001", 0) == 0;
  EXPECT_EQ(completes, 1) << "the finish branch repeats, the level completes once";
  auto* animator = player->GetComponentInChildren<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->GetBool("isFinished"));
  EXPECT_EQ(animator->currentState(), "Finish");
  EXPECT_EQ(holder().GetChild(0)->entity().GetComponent<engine::Rigidbody>()->constraints,
            engine::RigidbodyConstraints::None)
      << "the fruit is thrown up in joy";
}

}  // namespace
