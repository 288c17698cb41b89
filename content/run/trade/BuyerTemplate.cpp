// The buyer template: a figure beside the road facing it, its hands ("FruitHolder"),
// the speech bubble with price, wanted-fruit row and label, and its trigger volume.
#include <cmath>

#include "content/Tuning.h"
#include "content/run/GroundShadow.h"
#include "content/run/trade/TradeArt.h"
#include "content/run/trade/TradeParts.h"
#include "content/run/trade/TradeTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderers.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Registry.h"
#include "game/run/Buyer.h"
#include "toolkit/vector_color_quaternion/Col.h"

using namespace engine;

namespace trade {
namespace {

FigureLook LookOf(BuyerLook look) {
  switch (look) {
    case BuyerLook::Chef:
      return {Col::peachPuff, Col::white, Col::dimGray, Col::black, Col::white, true};
    case BuyerLook::Granny:
      return {Col::wheat, Col::mediumOrchid, Col::slateBlue, Col::saddleBrown, Col::lightGray, false};
    case BuyerLook::Grocer:
      break;
  }
  return {Col::sandyBrown, Col::seaGreen, Col::navy, Col::saddleBrown, Col::orangeRed, true};
}

// Sways gently while waiting; hops and waves for a moment when the player leaves.
void Animate(Entity& body) {
  auto& animator = body.AddComponent<Animator>();
  animator.SetMotion("Idle", [](Entity& e, float t) {
    e.transform().SetLocalEulerAngles({0, 90, 4 * std::sin(t * 2.2f)});
    e.transform().SetLocalPosition({});
  });
  animator.SetMotion("Happy", [](Entity& e, float t) {
    float hop = t < 1.2f ? 0.25f * std::fabs(std::sin(t * 8)) : 0;
    e.transform().SetLocalPosition({0, hop, 0});
    e.transform().SetLocalEulerAngles({0, 90, 0});
  });
  animator.defaultState = "Idle";
  animator.AddBoolTransition("", "Happy", "playerExit", true);
}

TextMesh& Label(World& world, Transform& parent, const char* name, Vec3 at, float fontSize) {
  Entity& e = world.CreateEntity(name, &parent);
  e.transform().SetLocalPosition(at);
  TextMesh& text = e.AddComponent<TextMesh>();
  text.fontSize = fontSize;
  text.sortingOrder = 2;
  return text;
}

// A flat part of the bubble: a rounded card, its pivot at its bottom edge, placed at
// `at` and `size` wide and high in the bubble's units.
void BubblePart(World& world, Transform& parent, const char* name, Vec3 at, Vec2 size, Color color) {
  Entity& e = world.CreateEntity(name, &parent);
  e.transform().SetLocalPosition(at);
  auto& sprite = e.AddComponent<SpriteRenderer>();
  sprite.sprite = BubbleSprite();
  sprite.color = color;
  const Vec2 own = sprite.sprite->rect.Size() / sprite.sprite->pixelsPerUnit;
  e.transform().SetLocalScale({size.x / own.x, size.y / own.y, 1});
}

// The bubble above the buyer, leaning toward the road (the way the buyer faces) so it
// stays in view on a narrow screen: the wanted-fruit row at the top (Buyer puts it at
// (0, 1, -0.3)), the price per fruit in large dark green below it and "per fruit"
// under that, on a white card with a dark rim so it stands out from the pale
// pavement. The labels share the row's plane, so the camera's downward view shifts
// none onto another. Everything that must read on either side of the road sits
// directly under "PriceTextCont", which the road turns back on the far side. Blended
// parts are drawn far to near by their entity's position, so the rim and the card
// stand at their bottom edge, behind and below everything drawn on them.
void BuildSpeechBubble(World& world, Transform& meshCont, Buyer& buyer) {
  Entity& bubble = world.CreateEntity("SpeechBubbleCont", &meshCont);
  bubble.transform().SetLocalPosition({tuning::kBuyerBubbleInward, tuning::kBuyerBubbleHeight, 0});
  bubble.transform().SetLocalScale({tuning::kBuyerBubbleScale, tuning::kBuyerBubbleScale, tuning::kBuyerBubbleScale});
  Entity& content = world.CreateEntity("PriceTextCont", &bubble.transform());
  BubblePart(world, content.transform(), "Rim", {0, -1.24f, -0.18f}, {3.88f, 2.98f}, Col::darkSlateGray);
  BubblePart(world, content.transform(), "Bubble", {0, -1.1f, -0.24f}, {3.6f, 2.7f}, Col::white);
  buyer.priceText = &Label(world, content.transform(), "Price", {0, 0, -0.3f}, 12);
  buyer.quantityText = &Label(world, content.transform(), "Quantity", {0, -0.75f, -0.3f}, 5.5f);
  buyer.quantityText->text = "per fruit";
  Entity& row = world.CreateEntity("FruitPos", &content.transform());
  buyer.fruitPos = &row;
}

}  // namespace

Entity& BuildBuyer(World& world, BuyerLook look) {
  Entity& root = world.CreateEntity("Buyer");
  root.tag = "Buyer";
  auto& volume = root.AddComponent<BoxCollider>();
  volume.isTrigger = true;
  volume.center = {0, 1, 0};
  volume.size = {2 * tuning::kTraderReach, 2, tuning::kBuyerVolumeDepth};
  Buyer& buyer = root.AddComponent<Buyer>();
  buyer.fruitSprite = Templates::Find(kWantedFruitPath);
  buyer.greenCircle = TickSprite();
  buyer.ACalpha = FadeOutCurve();
  buyer.time = tuning::kBuyerBubbleFadeTime;
  buyer.fadeDistance = tuning::kBuyerFadeDistance;

  Entity& meshCont = world.CreateEntity("MeshCont", &root.transform());
  Entity& body = world.CreateEntity("man2animation", &meshCont.transform());
  body.transform().SetLocalEulerAngles({0, 90, 0});
  BuildFigure(world, body.transform(), "Figure", LookOf(look));
  Entity& hands = world.CreateEntity("FruitHolder", &body.transform());
  hands.transform().SetLocalPosition({0, 0.95f, 0.45f});
  Animate(body);
  buyer.animator = body.GetComponent<Animator>();
  BuildSpeechBubble(world, meshCont.transform(), buyer);
  AddGroundShadow(world, root.transform(), tuning::kFigureShadowSize, tuning::kFigureShadowSize,
                  tuning::kTraderShadowLift);
  return root;
}

Entity& BuildWantedFruit(World& world) {
  Entity& e = world.CreateEntity("WantedFruit");
  e.transform().SetLocalScale({1.4f, 1.4f, 1});
  auto& sprite = e.AddComponent<SpriteRenderer>();
  sprite.sprite = AppleSprite();
  sprite.sortingOrder = 1;
  return e;
}

}  // namespace trade
