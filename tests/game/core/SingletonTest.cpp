// Singleton lookup: the scene's instance first, else one created on a surviving
// entity named after the type; a reload brings the new scene's instance.
#include <gtest/gtest.h>

#include "engine/scene/Registry.h"
#include "game/core/LevelSpawner.h"
#include "tests/game/core/CoreFixture.h"

using namespace engine;

namespace {

// Checks that repeated Instance() calls return one and the same object, whether it was found in
// the scene or made on demand. Probe is placed by the tests or their scenes, so its lookups take
// the finding path; LevelSpawner is not placed and takes the creating one. Scenes registered by
// name are swapped in with LoadSceneNow, which replaces the world's content under the lookup.
class Probe : public Singleton<Probe> {};

using SingletonLookup = CoreFixture;

TEST_F(SingletonLookup, FindsTheScenesInstance) {
  world->CreateEntity("Other");
  Probe& placed = world->CreateEntity("Holder").AddComponent<Probe>();
  EXPECT_EQ(&Probe::Instance(), &placed);
  EXPECT_EQ(&Probe::Instance(), &placed);
  EXPECT_EQ(world->entityCount(), 2) << "nothing created when the scene has one";
}

TEST_F(SingletonLookup, CreatesASurvivingEntityNamedAfterTheType) {
  LevelSpawner& made = LevelSpawner::Instance();
  EXPECT_EQ(made.entity().name, "LevelSpawner");
  EXPECT_EQ(&LevelSpawner::Instance(), &made);
  Scenes::Register("SingletonTestEmpty", [](World&) {});
  world->LoadSceneNow("SingletonTestEmpty");
  EXPECT_EQ(&LevelSpawner::Instance(), &made) << "the created instance survives a load";
  EXPECT_EQ(world->FindObjectsOfType<LevelSpawner>().size(), 1u);
}

TEST_F(SingletonLookup, AfterAReloadTheNewScenesInstanceIsFound) {
  Scenes::Register("SingletonTestScene", [](World& w) { w.CreateEntity("Holder").AddComponent<Probe>(); });
  world->LoadSceneNow("SingletonTestScene");
  Ref<Probe> first(&Probe::Instance());
  world->LoadSceneNow("SingletonTestScene");
  // The Ref reads false once its Probe has gone with the old scene, so the next Instance() has to
  // search again rather than hand back its earlier result.
  EXPECT_FALSE(first);
  Probe& second = Probe::Instance();
  EXPECT_EQ(second.entity().name, "Holder");
  EXPECT_EQ(world->FindObjectsOfType<Probe>().size(), 1u);
}

}  // namespace
