// What the markers draw in a GUI pass: the capped on-screen icon, nothing for targets
// behind the viewpoint or with followType None, pointers only for the last few
// characters, the pulse, and the list keeping itself free of destroyed targets.
#include <gtest/gtest.h>

#include "MarkerFixture.h"

using namespace engine;

namespace {

using MarkerDrawing = MarkerFixture;

// Checks what the marker manager draws by placing markers through the fixture, changing a setting
// and searching the 2D list for the icon or arrow texture. Draw clears the list first, so each
// check sees only the latest pass. Draw does not step the world, so a destroyed object needs a
// Step before the pass that should notice it. Kill count and frame time are static, and the tests
// that change them set them back to zero at the end.
TEST_F(MarkerDrawing, IconAheadIsCappedAtMaxSizeAndCentred) {
  Marker({0, 0, 10});
  Draw();
  Rect r;
  ASSERT_TRUE(Drawn(icon, &r));
  EXPECT_NEAR(r.width, 50, 1e-3f);  // k 2.26 × 64 = 144.6, capped
  EXPECT_NEAR(r.height, 50, 1e-3f);
  EXPECT_NEAR(r.x + r.width / 2, 270, 0.01f);
  EXPECT_NEAR(r.y + r.height / 2, 480, 0.01f);
  EXPECT_FALSE(Drawn(arrow)) << "no pointer while on screen";
}

TEST_F(MarkerDrawing, TargetBehindTheViewpointGetsNoOnScreenMarker) {
  HWPInfo& info = Marker({0, 0, 10}, true);
  gc->followType = FollowType::Hud;
  // From z 20 and turned round, the camera keeps the target at z 10 in view throughout. Only the
  // viewpoint turns later, so the icon's disappearance can come from nothing else.
  cam->transform().SetPosition({0, 0, 20});  // looking on at the target's back, from past it
  cam->transform().SetRotation(Quat::Euler(0, 180, 0));
  // The fixture uses the camera as the viewpoint; a separate entity is needed here so that the two
  // can face different ways.
  manager->LocalPlayer = &world.CreateEntity("Viewpoint");  // at the origin, facing +z: in front
  Draw();
  EXPECT_TRUE(Drawn(icon));
  manager->LocalPlayer->transform().SetRotation(Quat::Euler(0, 180, 0));
  Draw();
  EXPECT_FALSE(Drawn(icon)) << info.text;
}

TEST_F(MarkerDrawing, FollowTypeNoneDrawsNothingAndKeepsTheList) {
  Marker({0, 0, 10});
  HWPInfo& gone = Marker({0, 0, 12});
  gc->followType = FollowType::None;
  world.Destroy(*gone.m_Target);
  world.Step(1.0f / 60);
  Draw();
  EXPECT_TRUE(Draw2D::List().vertices.empty());
  // The pass with None leaves the list untouched, so the entry with the destroyed target is still
  // counted.
  EXPECT_EQ(manager->Huds.size(), 2u);
  gc->followType = FollowType::Hud;
  Draw();
  EXPECT_EQ(manager->Huds.size(), 1u) << "a destroyed target leaves the list at the next pass";
  EXPECT_TRUE(Drawn(icon));
}

TEST_F(MarkerDrawing, PointersForCharactersOnlyWhenFewAreLeft) {
  gc->showFollowLive = 3;
  // At depth 10 these lie far outside the view to the side, so a pointer is the only way to show
  // them.
  for (float x : {100.0f, 110.0f, 120.0f}) Marker({x, 0, 10}, true);
  Draw();
  EXPECT_TRUE(Drawn(arrow)) << "three characters, showFollowLive 3";
  Marker({130, 0, 10}, true);
  Draw();
  EXPECT_FALSE(Drawn(arrow)) << "four characters";
  // The limit applies to characters less kills: 4 - 1 = 3, which is within showFollowLive again.
  GameController::Kills = 1;
  Draw();
  EXPECT_TRUE(Drawn(arrow)) << "one of four killed";
  GameController::Kills = 0;
}

// The faces expected for one followType: the icon at the target, the pointer (arrow and icon
// together at the edge) and the text beside the pointer.
struct FaceCase {
  FollowType type;
  bool onScreen, pointer, pointerLabel;
};

TEST_F(MarkerDrawing, EachFollowTypeShowsItsFaces) {
  HWPInfo& ahead = Marker({0, 0, 10}, true);
  HWPInfo& aside = Marker({100, 0, 10}, true);
  ahead.text = aside.text = "Ann";
  const FaceCase cases[] = {
      {FollowType::Hud, true, false, false},          {FollowType::HudPointer, true, true, true},
      {FollowType::HudPointerOff, true, true, false}, {FollowType::Follow, false, false, false},
      {FollowType::FollowPointer, false, true, true}, {FollowType::FollowPointerOff, false, true, false},
  };
  const auto& font = Font::Default();
  for (const FaceCase& c : cases) {
    gc->followType = c.type;
    Draw();
    bool onScreenIcon = false, edgeIcon = false;
    for (const auto& b : Draw2D::List().batches)
      if (b.texture == icon)
        for (size_t i = b.firstVertex; i < b.firstVertex + b.vertexCount; i += 4) {
          const float x = Draw2D::List().vertices[i].position.x;
          if (x > 200 && x < 300)
            onScreenIcon = true;
          else if (x < Screen::width)
            edgeIcon = true;
        }
    int labels = 0;
    // Counts batches, not letters, so the expected numbers rely on each label having a batch of
    // its own. HudPointer, for example, expects 2 + 1 = 3.
    for (const auto& b : Draw2D::List().batches) labels += font && b.texture == font->atlas();
    EXPECT_EQ(onScreenIcon, c.onScreen) << int(c.type);
    EXPECT_EQ(Drawn(arrow), c.pointer) << int(c.type);
    EXPECT_EQ(edgeIcon, c.pointer) << int(c.type);
    // A character's on-screen face is drawn whether or not its target is in view, so the
    // one aside also gets an (unseen) label past the screen's edge.
    if (font) {
      EXPECT_EQ(labels, 2 * int(c.onScreen) + int(c.pointerLabel)) << int(c.type);
    }
  }
}

TEST_F(MarkerDrawing, PulseSweepsAlphaAtHalfAUnitPerSecond) {
  HWPInfo& info = Marker({0, 0, 10});
  info.isPalpitin = true;
  // Draw leaves the frame time alone, so it is set by hand: 0.5 a second over 0.1 s changes alpha
  // by 0.05.
  Time::deltaTime = 0.1f;
  Draw();
  EXPECT_NEAR(info.color.a, 0.95f, 1e-5f) << "starts fading out from full";
  EXPECT_TRUE(info.tip);
  // At zero the direction flips and alpha already rises in the same pass, giving 0.05 and not a
  // value below zero.
  info.color.a = 0;
  Draw();
  EXPECT_NEAR(info.color.a, 0.05f, 1e-5f);
  EXPECT_FALSE(info.tip);
  Time::deltaTime = 0;
}

TEST_F(MarkerDrawing, ListOperationsAndTheirMessages) {
  HWPInfo& a = Marker({0, 0, 10});
  auto stray = std::make_shared<HWPInfo>();
  // Removing an entry that was never registered only logs a message; the registered marker stays,
  // as the next calls on index 0 need.
  manager->RemoveHud(stray);
  EXPECT_EQ(log.CountContaining("Huds list don't contain this hud!"), 1);
  manager->HideStateHud(0, true);
  EXPECT_TRUE(a.Hide);
  Draw();
  EXPECT_FALSE(Drawn(icon));
  manager->RemoveHud(manager->Huds[0]);
  EXPECT_TRUE(manager->Huds.empty());
}

TEST_F(MarkerDrawing, MarkersWithoutAManagerSayWhy) {
  world.Destroy(manager->entity());
  world.Step(1.0f / 60);
  Entity& e = world.CreateEntity("Lonely");
  HWP& hwp = e.AddComponent<HWP>();
  // No step follows the creation of this entity, so the hooks are called by hand. Each of the two
  // messages must appear exactly once.
  hwp.Start();
  hwp.Show();
  EXPECT_EQ(log.CountContaining("Need have a Hud Manager in scene"), 1);
  EXPECT_EQ(log.CountContaining("the instance of HWPManager in scene wasn't found."), 1);
}

}  // namespace
