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
    case BuyerLook::Chef: return {Col::peachPuff, Col::white, Col::dimGray, Col::black, Col::white, true};
    case BuyerLook::Granny: return {Col::wheat, Col::mediumOrchid, Col::slateBlue, Col::saddleBrown, Col::lightGray, false};
    case BuyerLook::Grocer: break;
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

// The bubble above the buyer. Everything that must read on either side of the road
// sits directly under "PriceTextCont", which the road turns back on the far side.
void BuildSpeechBubble(World& world, Transform& meshCont, Buyer& buyer) {
  Entity& bubble = world.CreateEntity("SpeechBubbleCont", &meshCont);
  bubble.transform().SetLocalPosition({0, tuning::kBuyerBubbleHeight, 0});
  bubble.transform().SetLocalScale({tuning::kBuyerBubbleScale, tuning::kBuyerBubbleScale, tuning::kBuyerBubbleScale});
  Entity& content = world.CreateEntity("PriceTextCont", &bubble.transform());
  Entity& back = world.CreateEntity("Bubble", &content.transform());
  back.transform().SetLocalPosition({0, 0.45f, 0.05f});
  back.transform().SetLocalScale({2.6f, 2.6f, 1});
  auto& sprite = back.AddComponent<SpriteRenderer>();
  sprite.sprite = RoundedRectSprite();
  sprite.color = Col::white;
  buyer.priceText = &Label(world, content.transform(), "Price", {0, 0.1f, -0.1f}, 8);
  buyer.quantityText = &Label(world, content.transform(), "Quantity", {0, -0.55f, -0.1f}, 3.5f);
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
  buyer.greenCircle = DiscSprite();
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
