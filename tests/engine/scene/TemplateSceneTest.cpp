// Templates and scenes: placement of instantiated copies, wake-up before Instantiate
// returns, registry look-ups, and scene loads at the end of the frame.
#include "SceneTestKit.h"
#include "engine/core/Errors.h"

using namespace engine;
using namespace scenetest;

namespace {

// Copies speed at the moment Awake runs, which shows whether the builder's assignment came before
// or after the wake-up.
struct Mover : Recorder {
  using Recorder::Recorder;
  float speed = 1;
  // -1 differs from both the default speed 1 and the builder's 7, so a missing Awake and an early
  // one can be told apart.
  float speedSeenInAwake = -1;
  void Awake() override {
    Recorder::Awake();
    speedSeenInAwake = speed;
  }
};

// A template whose root sits at (1, 2, 3) turned 90 degrees about y.
Entity& BuildCrate(World& w, Journal& j) {
  Entity& e = w.CreateEntity("Crate");
  e.transform().SetLocalPosition({1, 2, 3});
  e.transform().SetLocalEulerAngles({0, 90, 0});
  e.AddComponent<Mover>(j, "M").speed = 7;  // set after AddComponent, as builders do
  return e;
}

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The builder captures this fixture and writes to its journal. SetUp runs before each test, so
    // the path is registered again for the fixture then alive.
    Templates::Register("TemplateTest/Crate", [this](World& w) -> Entity& { return BuildCrate(w, journal); });
    parent = &world.CreateEntity("parent").transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 45, 0});
  }
  // Declared before world and so destroyed after it: recorders hold a pointer to this journal and
  // may still write to it while the world is torn down.
  Journal journal;
  World world;
  Transform* parent = nullptr;
};

TEST_F(TemplateTest, WithAParentAndNoPlacementTheTemplateValuesAreLocal) {
  Entity& e = world.Instantiate("TemplateTest/Crate", parent);
  EXPECT_EQ(e.transform().parent(), parent);
  ExpectNear(e.transform().localPosition(), {1, 2, 3});
  ExpectSameRotation(e.transform().localRotation(), Quat::Euler(0, 90, 0));
  ExpectNear(e.transform().position(), parent->TransformPoint({1, 2, 3}));
}

TEST_F(TemplateTest, WithAPlacementTheValuesAreWorld) {
  const Quat rot = Quat::Euler(0, 0, 30);
  // The given placement replaces the template's own (1, 2, 3) and 90 degree turn. As the parent is
  // moved and turned, the local values must make up for it to reach these world values.
  Entity& e = world.Instantiate("TemplateTest/Crate", Vec3{-4, 5, 6}, rot, parent);
  EXPECT_EQ(e.transform().parent(), parent);
  ExpectNear(e.transform().position(), {-4, 5, 6});
  ExpectSameRotation(e.transform().rotation(), rot);
}

TEST_F(TemplateTest, AwakeAndOnEnableRunBeforeInstantiateReturnsAfterTheBuilderSetFields) {
  Entity& e = world.Instantiate("TemplateTest/Crate");
  EXPECT_EQ(journal, (Journal{"M.Awake", "M.OnEnable"}));
  // Reading 7 and not the default 1 means that Awake waited until the builder had returned,
  // although AddComponent came before the assignment.
  EXPECT_EQ(e.GetComponent<Mover>()->speedSeenInAwake, 7);
}

TEST_F(TemplateTest, AnUnknownPathIsAProgrammingError) {
  EXPECT_THROW(world.Instantiate("TemplateTest/Missing"), ProgrammingError);
  EXPECT_EQ(Templates::Find("TemplateTest/Missing"), nullptr);
}

TEST(Templates, InFolderListsEverythingBelowTheFolderSorted) {
  auto none = [](World& w) -> Entity& { return w.CreateEntity(); };
  // Registered out of order to test the sorting. Shopping/Cart begins with the same letters as the
  // folder Shop, so a match on the bare text prefix would wrongly list it.
  for (const char* p : {"FolderTest/Shop/House2", "FolderTest/Shop/Deep/Stall", "FolderTest/Shop/House1",
                        "FolderTest/Shopping/Cart", "FolderTest/Main/Bot"})
    Templates::Register(p, none);
  const std::vector<std::string> shop = {"FolderTest/Shop/Deep/Stall", "FolderTest/Shop/House1",
                                         "FolderTest/Shop/House2"};
  EXPECT_EQ(Templates::InFolder("FolderTest/Shop"), shop);
  EXPECT_EQ(Templates::InFolder("FolderTest/Shop/"), shop);
  EXPECT_TRUE(Templates::InFolder("FolderTest/Nothing").empty());
}

TEST(Scenes, LoadReplacesAllButSurvivorsAtTheEndOfTheFrame) {
  Journal j;
  Scenes::Register("SceneTest/Next", [&j](World& w) {
    w.CreateEntity("n1").AddComponent<Recorder>(j, "N1");
    w.CreateEntity("n2").AddComponent<Recorder>(j, "N2");
  });
  World world;
  Entity& keptRoot = world.CreateEntity("keptRoot");
  Entity& keptChild = world.CreateEntity("keptChild", &keptRoot.transform());
  world.DontDestroyOnLoad(keptChild);  // the whole root survives
  Entity& old = world.CreateEntity("old");
  old.AddComponent<Recorder>(j, "O");
  Ref<Entity> oldRef(old), rootRef(keptRoot), childRef(keptChild);
  // Gets O's first frame, with its Start, over before the journal is cleared, so that the next
  // step records only an Update ahead of the teardown.
  world.Step(0.001f);

  j.clear();
  EXPECT_TRUE(world.LoadScene("SceneTest/Next"));
  // LoadScene has only queued the change: the old entity lives on and gets one more Update in the
  // coming step.
  EXPECT_TRUE(oldRef);
  world.Step(0.001f);
  // The old scene is taken down before the new one is built, and N1 is awake and enabled before N2
  // is created. Neither has a Start yet; that comes in the next step, with both Starts ahead of
  // the first Update.
  EXPECT_EQ(j,
            (Journal{"O.Update", "O.OnDisable", "O.OnDestroy", "N1.Awake", "N1.OnEnable", "N2.Awake", "N2.OnEnable"}));
  EXPECT_FALSE(oldRef);
  EXPECT_TRUE(rootRef && childRef);
  EXPECT_EQ(world.sceneName(), "SceneTest/Next");
  j.clear();
  world.Step(0.001f);
  EXPECT_EQ(j, (Journal{"N1.Start", "N2.Start", "N1.Update", "N2.Update"}));
}

TEST(Scenes, ASurvivorsDelayedDestroyStillHappensAfterALoad) {
  Scenes::Register("SceneTest/Empty", [](World&) {});
  World world;
  Entity& kept = world.CreateEntity("kept");
  world.DontDestroyOnLoad(kept);
  Ref<Entity> ref(kept);
  world.Destroy(kept, 0.5f);
  world.LoadScene("SceneTest/Empty");
  world.Step(0.1f);
  EXPECT_TRUE(ref);
  // Five more steps bring the total to 0.6 s, past the 0.5 s delay with room for float rounding.
  // The load took place in the first step, so the pending destroy had to outlast it.
  for (int i = 0; i < 5; ++i) world.Step(0.1f);
  EXPECT_FALSE(ref);
}

TEST(Scenes, AnUnknownSceneIsLoggedAndIgnored) {
  LogCatcher log;
  World world;
  Ref<Entity> ref(world.CreateEntity("stays"));
  EXPECT_FALSE(world.LoadScene("SceneTest/NoSuchScene"));
  // A load takes effect at the end of a frame, so a step must pass before the entity's survival
  // means anything.
  world.Step(0.001f);
  EXPECT_TRUE(ref);
  EXPECT_TRUE(log.Has("SceneTest/NoSuchScene"));
}

}  // namespace
