// Crt::Effect with the real "Main/Effect" template: made at the asked world place with
// no turn under the game controller's moved and turned entity, coloured, gone after a
// second; a missing template is a warning and nothing made.
#include <gtest/gtest.h>

#include <memory>

#include "content/toolkit_demo/ToolkitDemos.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/behaviours/CrtEffect.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "tests/support/FakeServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VecExpect.h"
#include "toolkit/extensions/ExtensionEntity.h"

using namespace engine;

namespace {

class CrtEffect : public ::testing::Test {
 protected:
  FakeServices fakes = MakeFakeServices();
  std::unique_ptr<World> world;
  Entity* controller = nullptr;

  void SetUp() override {
    Services::Use(std::move(fakes.set));
    Input::Reset();
    Time::timeScale = 1;
    RegisterToolkitDemos();
    world = std::make_unique<World>();
    controller = &world->CreateEntity("GameController");
    controller->AddComponent<GameController>();
    // A controller away from the origin, turned and scaled, so local and world differ.
    controller->transform().SetPositionAndRotation({5, -2, 3}, Quat::Euler(10, 70, -20));
    controller->transform().SetLocalScale({2, 2, 2});
  }
  void TearDown() override {
    world.reset();
    GameController::Datas = DefaultDatas();
    RegisterToolkitDemos();
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      Input::BeginFrame(1.0f / 60);
      world->Step(1.0f / 60);
    }
  }
};

TEST_F(CrtEffect, MadeAtTheWorldPlaceUnderTheControllerWithNoTurnAndTheColour) {
  ASSERT_EQ(&A::GC().entity(), controller);
  const Vec3 pos{-1.5f, 0.75f, 4};
  const Color col{0.2f, 0.6f, 0.9f, 1};
  Entity* effect = Crt::Effect(pos, col);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform().parent(), &controller->transform());
  ExpectNear(effect->transform().position(), pos);
  Quat q = effect->transform().rotation();
  EXPECT_NEAR(std::abs(Dot(q, Quat::Identity())), 1, 1e-5f);
  EXPECT_EQ(ExtensionEntity::RenMatCol(*effect), col);

  // The burst carries the colour to its shards.
  Step(1);
  ASSERT_GT(effect->transform().childCount(), 0);
  for (Transform* shard : effect->transform().children())
    EXPECT_EQ(ExtensionEntity::RenMatCol(shard->entity()), col) << shard->entity().name;
}

TEST_F(CrtEffect, GoneOneSecondLaterNotBefore) {
  Ref<Entity> effect(Crt::Effect({0, 1, 0}, Color::White()));
  ASSERT_TRUE(effect);
  Step(55);  // 0.92 s
  EXPECT_TRUE(effect);
  Step(10);  // 1.08 s
  EXPECT_FALSE(effect);
  EXPECT_EQ(controller->transform().childCount(), 0);
}

TEST_F(CrtEffect, MissingTemplateIsAWarningAndMakesNothing) {
  Templates::Register(Crt::kEffectPath, Template{});
  LogCapture log;
  int before = world->entityCount();
  EXPECT_EQ(Crt::Effect({0, 0, 0}, Color::White()), nullptr);
  EXPECT_EQ(log.CountContaining("Main/Effect"), 1);
  EXPECT_EQ(world->entityCount(), before);
}

}  // namespace
