// Entity-family materials and interface colours, and the forwarding families: a
// component, a 3D contact and a 2D contact each reach the entity they stand for.
#include <memory>

#include "engine/core/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderers.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/toolkit/extensions_scene/SceneTree.h"
#include "toolkit/extensions/ExtensionCollision.h"
#include "toolkit/extensions/ExtensionCollision2D.h"
#include "toolkit/extensions/ExtensionComponent.h"
#include "toolkit/extensions/ExtensionEntity.h"

using namespace engine;
using namespace exttest;
namespace EE = ExtensionEntity;

// Checks the material and colour helpers, then the families that accept a component or a contact
// in place of an entity. The material tests rely on each renderer getting its own copy when its
// materials are reached through the helpers, so a write on one entity must not show on another.
// The forwarding tests call the same operations through a Marker, a Collision and a Collision2D
// and look for the effect on the entity behind each. A contact refers to its other side through a
// Ref, so it can outlive that entity, and using it then throws.
TEST_F(SceneTree, RenMatIsPrivateToTheRenderer) {
  auto shared = std::make_shared<Material>();
  auto& ra = a.AddComponent<MeshRenderer>();
  auto& rc = c.AddComponent<MeshRenderer>();
  ra.SetSharedMaterial(shared);
  rc.SetSharedMaterial(shared);

  EE::RenMatCol(a, Color::Red());
  EE::RenMatCol(a, "_EmissionColor", Color::Blue());
  EXPECT_EQ(EE::RenMatCol(a), Color::Red());
  EXPECT_EQ(EE::RenMatCol(a, "_EmissionColor"), Color::Blue());
  EXPECT_EQ(shared->color(), Color::White());  // the shared one is untouched
  // c was given the same shared material as a, so it would read red if the write had reached the
  // shared one.
  EXPECT_EQ(EE::RenMatCol(c), Color::White());
  EXPECT_EQ(EE::RenMats(a).size(), 1u);
  // Asking again returns the copy already made, not a further one, so colours set earlier stay in
  // effect.
  EXPECT_EQ(EE::RenMat(a), EE::RenMats(a)[0].get());
}

TEST_F(SceneTree, WithoutARendererColoursAreIgnoredAndReadClear) {
  EE::RenMatCol(b, Color::Red());
  EXPECT_EQ(EE::RenMat(b), nullptr);
  EXPECT_TRUE(EE::RenMats(b).empty());
  // Clear stands for "no renderer" here, while a missing material pointer is null.
  EXPECT_EQ(EE::RenMatCol(b), Color::Clear());
}

TEST_F(SceneTree, MatLisRepeatsTheOwnRendererAndMatLisTransparentSwitchesModes) {
  auto& own = b.AddComponent<MeshRenderer>();
  own.sharedMaterials = {std::make_shared<Material>(), std::make_shared<Material>()};
  b0.AddComponent<MeshRenderer>();
  c.AddComponent<MeshRenderer>();  // not below b

  auto list = EE::MatLis(b);
  // The list takes the entity's own renderer and then the search below it, which starts with that
  // entity again, so b's two materials are counted twice: 2 + 2 + 1 = 5.
  ASSERT_EQ(list.size(), 5u);  // b's two, b's two again, b0's one
  EXPECT_EQ(list[0], list[2]);
  EXPECT_EQ(list[1], list[3]);

  for (const auto& m : EE::MatLisTransparent(b)) {
    EXPECT_EQ(m->renderMode(), RenderMode::Transparent);
    EXPECT_EQ(m->renderQueue(), RenderQueue::Transparent);
  }
  // c lies outside b's subtree, so its material keeps the opaque mode.
  EXPECT_EQ(EE::RenMat(c)->renderMode(), RenderMode::Opaque);
}

TEST_F(SceneTree, UiColPrefersAWidgetThenAWorldTextThenTheFallback) {
  a.AddComponent<Image>().color = Color::Red();
  b.AddComponent<Text>().color = Color::Green();
  c.AddComponent<TextMesh>().color = Color::Blue();
  b0.AddComponent<TextMesh>().color = Color::Blue();
  // The Image is added after the TextMesh yet must win, so the choice goes by kind and not by the
  // order of adding.
  b0.AddComponent<Image>().color = Color::Red();
  EXPECT_EQ(EE::UiCol(a, Color::Black()), Color::Red());
  EXPECT_EQ(EE::UiCol(b, Color::Black()), Color::Green());
  EXPECT_EQ(EE::UiCol(c, Color::Black()), Color::Blue());
  EXPECT_EQ(EE::UiCol(b0, Color::Black()), Color::Red());
  EXPECT_EQ(EE::UiCol(b1, Color::Black()), Color::Black());
}

TEST_F(SceneTree, ForwardingFamiliesActOnTheEntityTheyStandFor) {
  Marker& onB = b.AddComponent<Marker>();
  auto& box = c.AddComponent<BoxCollider>();
  // The 3D contact names its other side by collider and the 2D one by entity; the second member
  // stays empty because these calls need no contact details.
  Collision hit{Ref<Collider>(box), {}};
  Collision2D hit2D{Ref<Entity>(a), {}};

  EXPECT_EQ(ExtensionComponent::ChildGo(onB, "1"), &b1);
  ExtensionComponent::TpX(onB, 5);
  EXPECT_NEAR(b.transform().position().x, 5, 1e-5f);
  EXPECT_EQ(ExtensionComponent::Gc<Marker>(onB), &onB);
  EXPECT_TRUE(ExtensionComponent::Enabled(onB));

  // The sibling index counts from the collider's entity: c's parent is root, whose child 0 is a.
  EXPECT_EQ(ExtensionCollision::SiblingGo(hit, 0), &a);
  ExtensionCollision::Hide(hit);
  EXPECT_FALSE(c.activeSelf());
  // c was just hidden, and its own component is still found.
  EXPECT_EQ(ExtensionCollision::Gc<BoxCollider>(hit), &box);

  ExtensionCollision2D::TlsDxz(hit2D, 1, 1);
  // The scale starts at 1, and adding 1 on z gives 2.
  EXPECT_NEAR(a.transform().localScale().z, 2, 1e-5f);
  EXPECT_EQ(ExtensionCollision2D::ParentGo(hit2D, 0), &root);
}

TEST_F(SceneTree, AContactWhoseOtherSideIsGoneIsAProgrammingFault) {
  auto& box = c.AddComponent<BoxCollider>();
  // Both contacts are built while c is alive; the destroy and the step after it then leave them
  // referring to an entity that is gone.
  Collision hit{Ref<Collider>(box), {}};
  Collision2D hit2D{Ref<Entity>(c), {}};
  world.Destroy(c);
  world.Step(1.0f / 60);
  EXPECT_THROW(ExtensionCollision::TpX(hit, 1), ProgrammingError);
  EXPECT_THROW(ExtensionCollision2D::Show(hit2D), ProgrammingError);
}
