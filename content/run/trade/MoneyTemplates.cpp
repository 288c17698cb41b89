// The money item (a banknote with its amount), the profit bubble and the curves of
// the money feedback.
#include "content/Tuning.h"
#include "content/run/trade/TradeArt.h"
#include "content/run/trade/TradeParts.h"
#include "engine/render/Renderers.h"
#include "engine/render/TextMesh.h"
#include "toolkit/vector_color_quaternion/Col.h"

using namespace engine;

namespace trade {

namespace {
constexpr Color kMoneyTagColour{0.07f, 0.09f, 0.2f, 0.85f};
}  // namespace

Entity& BuildMoneyItem(World& world) {
  Entity& root = world.CreateEntity("Dollar");
  // With the camera's pitch on the root, the flat side of the note faces the viewer and a smaller
  // local z lies nearer to them.
  root.transform().SetLocalEulerAngles({tuning::kCameraPitch, 0, 0});
  root.transform().SetLocalScale({tuning::kMoneyItemScale, tuning::kMoneyItemScale, tuning::kMoneyItemScale});
  Transform& t = root.transform();
  // The layers step toward the viewer: the note's front is at 0.02 - 0.025 = -0.005, the face's at
  // -0.02 and the coin's at -0.04, so none is buried in another.
  Part(world, t, "Note", Shape::Box, {0, 0, 0.02f}, {1.1f, 0.58f, 0.05f}, Col::mediumSeaGreen);
  Part(world, t, "NoteFace", Shape::Box, {0, 0, -0.01f}, {0.8f, 0.38f, 0.02f}, Col::paleGreen);
  Part(world, t, "Coin", Shape::Cylinder, {0, 0, -0.03f}, {0.26f, 0.02f, 0.26f}, Col::forestGreen, {90, 0, 0});
  Entity& label = world.CreateEntity("Label", &t);
  label.transform().SetLocalPosition({0, 0.62f, -0.05f});
  TextMesh& text = label.AddComponent<TextMesh>();
  text.fontSize = 7;
  text.color = Col::gold;
  text.sortingOrder = 3;
  // A dark tag behind the amount: gold alone is lost against the pale pavement.
  Entity& tag = world.CreateEntity("Tag", &label.transform());
  tag.transform().SetLocalPosition({0, 0, 0.01f});
  // RoundedRectSprite is 1.5 by 1 units (96 by 64 pixels at 64 to a unit), so this tag is 2.175 by
  // 0.85 before the root's scale.
  tag.transform().SetLocalScale({1.45f, 0.85f, 1});
  auto& back = tag.AddComponent<SpriteRenderer>();
  back.sprite = RoundedRectSprite();
  back.color = kMoneyTagColour;
  back.sortingOrder = 2;
  return root;
}

Entity& BuildProfitBubble(World& world) {
  Entity& root = world.CreateEntity("ProfitBubbleContainer");
  root.transform().SetLocalEulerAngles({tuning::kCameraPitch, 0, 0});
  Entity& text = world.CreateEntity("Text", &root.transform());
  text.transform().SetLocalPosition({0, 0, -0.05f});
  TextMesh& label = text.AddComponent<TextMesh>();
  label.fontSize = 5;
  label.color = Col::white;
  label.sortingOrder = 4;
  // The card is a sibling of the text, not its parent, so its 1.3 scale leaves the letters alone.
  Entity& back = world.CreateEntity("Bubble", &root.transform());
  back.transform().SetLocalScale({1.3f, 1.3f, 1});
  auto& sprite = back.AddComponent<SpriteRenderer>();
  sprite.sprite = RoundedRectSprite();
  sprite.color = Col::limeGreen;
  sprite.sortingOrder = 3;
  return root;
}

// Flat at the start and steepest at the end (slope -2), so the value stays near 1 early on.
AnimationCurve FadeOutCurve() { return AnimationCurve({{0, 1, 0, 0}, {1, 0, -2, -2}}); }

AnimationCurve BumpCurve(float height) { return AnimationCurve({{0, 0, 0, 0}, {0.5f, height, 0, 0}, {1, 0, 0, 0}}); }

// Overshoots to 1.2 at 0.7 of the time, then settles at 1.
AnimationCurve PopCurve() { return AnimationCurve({{0, 0, 3, 3}, {0.7f, 1.2f, 0, 0}, {1, 1, 0, 0}}); }

}  // namespace trade
