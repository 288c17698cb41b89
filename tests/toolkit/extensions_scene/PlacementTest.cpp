// Entity-family placement: the component-wise property operations in world and local
// space under a moved, turned and scaled parent, the mapping and movement operations,
// and the rigid-body shortcuts with their freeze flags.
#include <functional>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "tests/toolkit/extensions_scene/SceneTree.h"
#include "toolkit/extensions/ExtensionEntity.h"

using namespace engine;
using namespace exttest;
namespace EE = ExtensionEntity;

namespace {

// Checks the placement helpers by writing through one path and reading through another. A table
// runs the per-component operations on fresh entities, with Prop choosing which property Write
// sets beforehand and Read returns afterwards. The later tests use b as a moved, scaled or turned
// parent, so that world and local values differ, then cover direction and point mapping, movement
// and the rigid-body shortcuts. Several of these tests are sequences in which each step starts
// from the placement the previous one left.
enum class Prop { Tp, Tlp, Tls, Tle };

// The one-argument overload of each helper reads the property, while the overloads with values,
// used by Write, set it.
Vec3 Read(Prop p, Entity& e) {
  switch (p) {
    case Prop::Tp:
      return EE::Tp(e);
    case Prop::Tlp:
      return EE::Tlp(e);
    case Prop::Tls:
      return EE::Tls(e);
    case Prop::Tle:
      return EE::Tle(e);
  }
  return {};
}

void Write(Prop p, Entity& e, Vec3 v) {
  switch (p) {
    case Prop::Tp:
      return EE::Tp(e, v);
    case Prop::Tlp:
      return EE::Tlp(e, v);
    case Prop::Tls:
      return EE::Tls(e, v);
    case Prop::Tle:
      return EE::Tle(e, v);
  }
}

// The start value is written through prop, op is applied, and expected is compared with what the
// same prop then reads.
struct PropertyCase {
  const char* what;
  Prop prop;
  Vec3 start;
  std::function<void(Entity&)> op;
  Vec3 expected;
};

}  // namespace

TEST_F(SceneTree, PropertyOperationsReplaceOrAddTheNamedComponents) {
  // A D in the name means add, its absence means replace, and axes not named keep their value.
  // TpDxz with (-1, 10) on (1, 2, 3) gives (1 - 1, 2, 3 + 10) = (0, 2, 13).
  const PropertyCase cases[] = {
      {"TpX", Prop::Tp, {1, 2, 3}, [](Entity& e) { EE::TpX(e, 5); }, {5, 2, 3}},
      {"TpX then TpDy",
       Prop::Tp,
       {1, 2, 3},
       [](Entity& e) {
         EE::TpX(e, 5);
         EE::TpDy(e, 1);
       },
       {5, 3, 3}},
      {"TpYz", Prop::Tp, {1, 2, 3}, [](Entity& e) { EE::TpYz(e, 7, 8); }, {1, 7, 8}},
      {"TpD xyz", Prop::Tp, {1, 2, 3}, [](Entity& e) { EE::TpD(e, 1, 1, 1); }, {2, 3, 4}},
      {"TpDxz", Prop::Tp, {1, 2, 3}, [](Entity& e) { EE::TpDxz(e, -1, 10); }, {0, 2, 13}},
      {"Tp xyz", Prop::Tp, {1, 2, 3}, [](Entity& e) { EE::Tp(e, 4, 5, 6); }, {4, 5, 6}},
      {"TlpXy", Prop::Tlp, {1, 2, 3}, [](Entity& e) { EE::TlpXy(e, 0, 0); }, {0, 0, 3}},
      {"TlpD vector",
       Prop::Tlp,
       {1, 2, 3},
       [](Entity& e) {
         EE::TlpD(e, Vec3{1, 0, -3});
       },
       {2, 2, 0}},
      {"TlsDxz", Prop::Tls, {1, 1, 1}, [](Entity& e) { EE::TlsDxz(e, 1, 1); }, {2, 1, 2}},
      {"TlsZ", Prop::Tls, {1, 1, 1}, [](Entity& e) { EE::TlsZ(e, 4); }, {1, 1, 4}},
      {"TleY", Prop::Tle, {0, 0, 0}, [](Entity& e) { EE::TleY(e, 90); }, {0, 90, 0}},
      {"TleDx twice",
       Prop::Tle,
       {0, 0, 0},
       [](Entity& e) {
         // The second call adds to the result of the first: 20 + 10 = 30.
         EE::TleDx(e, 20);
         EE::TleDx(e, 10);
       },
       {30, 0, 0}},
  };
  for (const PropertyCase& tc : cases) {
    SCOPED_TRACE(tc.what);
    // A new entity per case keeps one case's placement out of the next.
    Entity& e = world.CreateEntity(tc.what);
    Write(tc.prop, e, tc.start);
    tc.op(e);
    ExpectNear(Read(tc.prop, e), tc.expected);
  }
}

TEST_F(SceneTree, WorldPropertiesGoThroughTheParent) {
  b.transform().SetPosition({10, 0, 0});
  b.transform().SetLocalScale({2, 2, 2});
  b.transform().SetLocalEulerAngles({0, 90, 0});
  EE::Tlp(b0, 1, 0, 0);  // local +x turned to world -z, doubled
  // Local (1, 0, 0) doubles to (2, 0, 0), b's 90 degree yaw turns that to (0, 0, -2), and b's
  // position adds 10 on x.
  ExpectNear(EE::Tp(b0), {10, 0, -2});

  EE::TpDx(b0, 4);
  ExpectNear(EE::Tp(b0), {14, 0, -2});
  // Undoing the parent: the offset from b is (4, 0, -2). Turned back by 90 degrees it becomes (2,
  // 0, 4), and halved it is (1, 0, 2).
  ExpectNear(EE::Tlp(b0), {1, 0, 2});

  EE::Tls(b0, 1.5f, 1, 1);
  ExpectNear(EE::Ts(b0), {3, 2, 2});

  EE::TeY(b0, 180);
  // World yaw is b's 90 plus the local yaw, so a world yaw of 180 leaves 90 locally, and 270 below
  // leaves 180.
  EXPECT_NEAR(EE::Tle(b0).y, 90, 1e-3f);
  EE::Tr(b0, Quat::Euler(0, 270, 0));
  EXPECT_NEAR(EE::Tle(b0).y, 180, 1e-3f);
  EE::Tlr(b0, Quat::Identity());
  ExpectNear(EE::Te(b0), {0, 90, 0});
}

TEST_F(SceneTree, MappingsTreatDirectionsPointsAndVectorsDifferently) {
  b.transform().SetPosition({10, 0, 0});
  b.transform().SetLocalScale({2, 2, 2});
  // For the same input, a direction ignores scale and position, a vector takes the scale of 2, and
  // a point takes the scale and then b's position. The inverse calls undo exactly those parts.
  ExpectNear(EE::TfDir(b, 0, 0, 1), {0, 0, 1});
  ExpectNear(EE::TfVec(b, 0, 0, 1), {0, 0, 2});
  ExpectNear(EE::TfPnt(b, 0, 0, 1), {10, 0, 2});
  ExpectNear(EE::TfInvPnt(b, Vec3{10, 0, 2}), {0, 0, 1});
  ExpectNear(EE::TfInvVec(b, 0, 0, 2), {0, 0, 1});
  ExpectNear(EE::TfInvDir(b, Vec3{0, 0, 1}), {0, 0, 1});
}

TEST_F(SceneTree, MovementOperationsTurnAndTranslate) {
  EE::TfLookAt(a, Vec3{5, 0, 0});
  ExpectNear(a.transform().forward(), {1, 0, 0});

  EE::TfRot(c, 0, 90, 0);
  EE::TfTra(c, 0, 0, 1);  // own axes: forward is now +x
  ExpectNear(EE::Tp(c), {1, 0, 0});
  EE::TfTra(c, Vec3{0, 0, 1}, Space::World);
  ExpectNear(EE::Tp(c), {1, 0, 1});
  // Movement relative to a follows a's axes. Its forward is world +x after the look-at above, so 2
  // along z moves c from x = 1 to x = 3.
  EE::TfTra(c, Vec3{0, 0, 2}, a.transform());  // a looks along +x
  ExpectNear(EE::Tp(c), {3, 0, 1});

  EE::Tp(b1, 2, 0, 0);
  EE::TfRotAround(b1, Vec3{0, 0, 0}, Vec3{0, 1, 0}, 90);
  // A quarter turn about +y carries +x to -z, so (2, 0, 0) lands on (0, 0, -2).
  ExpectNear(EE::Tp(b1), {0, 0, -2});
  // The orbit also turned b1 itself by 90 degrees; turning it back by 90 must leave it facing +z.
  EE::TfRot(b1, Vec3{0, 1, 0}, -90, Space::World);
  EXPECT_NEAR(b1.transform().forward().z, 1, 1e-4f);
}

TEST_F(SceneTree, RigidBodyShortcutsSetFlagsVelocityAndGravity) {
  auto& rb = a.AddComponent<Rigidbody>();
  struct Case {
    const char* what;
    std::function<void(Entity&)> op;
    int flags;
  };
  // The arguments are position x, y, z and then rotation x, y, z, each with its own bit. The first
  // case is 2 + 8 for positions x and z plus 32 for rotation y, which makes 42. FreezePos (14) and
  // FreezeRot (112) together make the 126 of FreezeAll.
  const Case cases[] = {
      {"pos x, pos z, rot y", [](Entity& e) { EE::RbConstraints(e, true, false, true, false, true, false); }, 42},
      {"every axis", [](Entity& e) { EE::RbConstraints(e, true, true, true, true, true, true); }, 126},
      {"rotation z alone", [](Entity& e) { EE::RbConstraints(e, false, false, false, false, false, true); }, 64},
      {"FreezeAll", [](Entity& e) { EE::RbFreezeAll(e); }, 126},
      {"FreezePos", [](Entity& e) { EE::RbFreezePos(e); }, 14},
      {"FreezeRot", [](Entity& e) { EE::RbFreezeRot(e); }, 112},
      {"None", [](Entity& e) { EE::RbNone(e); }, 0},
  };
  for (const Case& tc : cases) {
    // This flag is worth 4, so merging instead of replacing would turn the first case's 42 into
    // 46.
    rb.constraints = RigidbodyConstraints::FreezePositionY;  // replaced, never merged
    tc.op(a);
    EXPECT_EQ(static_cast<int>(rb.constraints), tc.flags) << tc.what;
  }

  rb.velocity = {1, 2, 3};
  EE::RbV0(a);
  ExpectNear(rb.velocity, {0, 0, 0});
  EE::RbNoG(a);
  EXPECT_FALSE(rb.useGravity);
  EE::RbUseG(a, true);
  EXPECT_TRUE(rb.useGravity);
  EXPECT_EQ(EE::Rb(a), &rb);
}

TEST_F(SceneTree, RigidBodyShortcutsWithoutABodyDoNothing) {
  EXPECT_EQ(EE::Rb(b), nullptr);
  EE::RbFreezeAll(b);
  EE::RbV0(b);
  EE::RbConstraints(b, true, true, true, true, true, true);
  // Asked again after the calls to show that none of them added a body to b.
  EXPECT_EQ(EE::Rb(b), nullptr);
}
