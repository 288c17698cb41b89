// See-through occluders: entering the controller's volume fades the occluder's own
// material to alpha 0.1 keeping its colour, leaving restores alpha 1.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderers.h"
#include "game/run/TransparencyController.h"
#include "game/run/TransparentObject.h"
#include "tests/game/core/CoreFixture.h"

using namespace engine;

namespace {

// The alpha of 0.6 differs from both the faded 0.1 and the restored 1, so an untouched wall can be
// told from either.
constexpr Color kWall{0.8f, 0.5f, 0.3f, 0.6f};

// Puts one occluder, the house, far from the origin and lets cases bring it and see-through
// volumes together. Colours are read from the renderer's own material, while `shared` shows
// whether the common one was altered.
class SeeThrough : public CoreFixture {
 protected:
  Entity* house = nullptr;
  MeshRenderer* wall = nullptr;
  std::shared_ptr<Material> shared = std::make_shared<Material>();

  void SetUp() override {
    CoreFixture::SetUp();
    PhysicsWorld::Of(*world);
    shared->SetColor(kWall);
    house = &Occluder("House", {0, 0, 20});
    wall = house->GetComponent<MeshRenderer>();
  }

  Entity& Occluder(const char* name, Vec3 at) {
    Entity& e = world->CreateEntity(name);
    e.transform().SetPosition(at);
    e.AddComponent<MeshRenderer>().SetSharedMaterial(shared);
    e.AddComponent<BoxCollider>().isTrigger = true;
    e.AddComponent<TransparentObject>();
    return e;
  }

  Entity& Volume(Vec3 at) {
    Entity& e = world->CreateEntity("SeeThroughVolume");
    e.transform().SetPosition(at);
    e.AddComponent<Rigidbody>().isKinematic = true;
    auto& box = e.AddComponent<BoxCollider>();
    box.isTrigger = true;
    // Reaches 2 units from its centre along each axis, so the house at z = 20 starts well outside
    // a volume at the origin.
    box.size = {4, 4, 4};
    e.AddComponent<TransparencyController>();
    return e;
  }

  // Trigger contacts come from the physics steps, so a move shows its effect only after stepping.
  void MoveTo(Entity& e, Vec3 at) {
    e.transform().SetPosition(at);
    Step(3);
  }
  Color Shown() const { return wall->material().color(); }
};

TEST_F(SeeThrough, EnteringFadesAndLeavingRestoresFullAlpha) {
  Volume({0, 0, 0});
  Step(3);
  EXPECT_FALSE(house->GetComponent<TransparentObject>()->IsTransparent());
  MoveTo(*house, {1, 0, 0});
  EXPECT_TRUE(house->GetComponent<TransparentObject>()->IsTransparent());
  EXPECT_EQ(Shown(), (Color{kWall.r, kWall.g, kWall.b, 0.1f}));
  MoveTo(*house, {0, 0, 20});
  // Leaving gives full alpha, not the 0.6 the wall began with.
  EXPECT_EQ(Shown(), (Color{kWall.r, kWall.g, kWall.b, 1.0f}));
  EXPECT_EQ(shared->color(), kWall) << "the shared material is not touched";
}

TEST_F(SeeThrough, ChangingToTheCurrentStateDoesNothing) {
  // Lets the occluder activate and record its colour before the wall is repainted.
  Step(1);
  auto& occluder = *house->GetComponent<TransparentObject>();
  occluder.ChangeTransparency(true);
  // Red is a marker: a repeated change that did any work would paint the wall colour back over it.
  wall->material().SetColor(Color::Red());
  occluder.ChangeTransparency(true);
  EXPECT_EQ(Shown(), Color::Red());
  occluder.ChangeTransparency(false);
  EXPECT_EQ(Shown(), (Color{kWall.r, kWall.g, kWall.b, 1.0f})) << "rgb as recorded at activation";
}

TEST_F(SeeThrough, LeavingEitherOfTwoOverlappingVolumesMakesItOpaque) {
  Volume({0, 0, 0});
  Entity& second = Volume({3, 0, 0});
  // The volumes span x from -2 to 2 and from 1 to 5, so 1.5 lies in both. Moving the second away
  // leaves the house inside the first, and one exit is still enough to make it opaque.
  MoveTo(*house, {1.5f, 0, 0});
  ASSERT_TRUE(house->GetComponent<TransparentObject>()->IsTransparent());
  MoveTo(second, {3, 0, 30});
  EXPECT_FALSE(house->GetComponent<TransparentObject>()->IsTransparent());
  EXPECT_FLOAT_EQ(Shown().a, 1.0f);
}

TEST_F(SeeThrough, VolumesWithoutAnOccluderAreIgnored) {
  Volume({0, 0, 0});
  Entity& plain = world->CreateEntity("Crate");
  plain.transform().SetPosition({0, 0, 20});
  plain.AddComponent<BoxCollider>();
  Step(1);
  MoveTo(plain, {0, 0, 0});
  MoveTo(plain, {0, 0, 20});
  // Still 0.6: the crate's passage neither faded nor restored the house.
  EXPECT_FLOAT_EQ(Shown().a, kWall.a);
}

}  // namespace
