// The player's character, its budget label and its trade behaviours.
#include "content/run/PlayerContent.h"

#include <cmath>

#include "content/Tuning.h"
#include "content/camera/CameraContent.h"
#include "content/run/GroundShadow.h"
#include "content/run/trade/TradeArt.h"
#include "content/run/trade/TradeParts.h"
#include "content/run/trade/TradeTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/run/Player.h"
#include "game/run/PlayerCollision.h"
#include "toolkit/vector_color_quaternion/Col.h"

using namespace engine;

namespace {

// A cheerful trader in a red cap and a sunny shirt.
const trade::FigureLook kPlayerLook{Col::peachPuff, Col::gold, Col::royalBlue, Col::white, Col::crimson, true};

// Bobs along while the road streams past; jumps for joy at the finish line.
void AddMoves(Entity& figure) {
  auto& animator = figure.AddComponent<Animator>();
  // The height depends on time alone: the absolute sine keeps the figure at or above its base,
  // with a 0.06 hop about every 0.35 seconds. The whole local position is written, so an offset
  // set on the figure itself would be lost; put it on the parent.
  animator.SetMotion("Run", [](Entity& e, float t) {
    e.transform().SetLocalPosition({0, 0.06f * std::fabs(std::sin(t * 9)), 0});
  });
  // Higher, slower hops, one about every 0.52 seconds, with a full turn every two seconds.
  animator.SetMotion("Finish", [](Entity& e, float t) {
    e.transform().SetLocalPosition({0, 0.5f * std::fabs(std::sin(t * 6)), 0});
    e.transform().SetLocalEulerAngles({0, 180 * t, 0});
  });
  animator.defaultState = "Run";
  // This is the one transition added here, so nothing in this setup leads from "Finish" back to
  // "Run".
  animator.AddBoolTransition("", "Finish", "isFinished", true);
}

// Shows the budget's pill only while the label has a number (it is empty outside a run).
class BackingFollowsText : public Behaviour {
 public:
  Ref<Image> pill;
  Ref<Text> label;
  void LateUpdate() override {
    // Only the image is switched off, not its entity, so this behaviour keeps running and can show
    // the pill again. A missing label counts as an empty one and hides it.
    if (Image* p = pill.Get()) p->SetEnabled(label && !label->text.empty());
  }
};

Text& AddBudgetLabel(World& world, Transform& player) {
  Entity& container = world.CreateEntity("BudgetTextContainer", &player);
  container.transform().SetLocalPosition({0, 1.6603628f, -1.7400017f});
  Entity& canvasEntity = world.CreateEntity("BudgetCanvas", &container.transform());
  // The layout below is in canvas units, such as 320 by 100, and this scale brings it down to
  // world size.
  canvasEntity.transform().SetLocalScale({tuning::kBudgetCanvasScale, tuning::kBudgetCanvasScale, 1});
  Canvas& canvas = canvasEntity.AddComponent<Canvas>();
  canvas.renderMode = CanvasRenderMode::WorldSpace;
  canvas.sortingOrder = -1;  // under the screens' canvas
  canvasEntity.AddComponent<RectTransform>().sizeDelta = {320, 100};
  // A navy pill behind the number: it reads over the road's white centre line too.
  Entity& backing = world.CreateEntity("BudgetBacking", &canvasEntity.transform());
  backing.AddComponent<RectTransform>().sizeDelta = {tuning::kBudgetBackingWidth, tuning::kBudgetBackingHeight};
  Image& pill = backing.AddComponent<Image>();
  // A corner radius of half the height makes the ends full half circles, and slicing keeps them
  // round when the middle is stretched.
  pill.sprite = ui::RoundedSprite(int(tuning::kBudgetBackingWidth), int(tuning::kBudgetBackingHeight),
                                  tuning::kBudgetBackingHeight / 2);
  pill.type = ImageType::Sliced;
  pill.color = {0.08f, 0.10f, 0.22f, 0.85f};
  pill.raycastTarget = false;
  // Created after the backing, so that as the later sibling it is drawn over the pill.
  Entity& label = world.CreateEntity("BudgetText", &canvasEntity.transform());
  // The text fills the whole canvas and not just the pill; with wrapping off, a long number stays
  // on one line.
  label.AddComponent<RectTransform>().Stretch();
  Text& text = label.AddComponent<Text>();
  text.fontSize = tuning::kBudgetFontSize;
  text.wordWrap = false;
  text.raycastTarget = false;
  Shadow& shadow = label.AddComponent<Shadow>();
  shadow.effectColor = {0, 0.2f, 0, 0.8f};
  shadow.effectDistance = {3, -3};
  BackingFollowsText& follow = backing.AddComponent<BackingFollowsText>();
  follow.pill = &pill;
  follow.label = &text;
  return text;
}

void AddBody(Entity& player) {
  Rigidbody& body = player.AddComponent<Rigidbody>();
  // The body is moved by code and not by forces, and its trigger volume reports overlaps without
  // pushing anything away.
  body.isKinematic = true;
  body.useGravity = false;
  BoxCollider& volume = player.AddComponent<BoxCollider>();
  volume.isTrigger = true;
  // A centre at 1 with a height of 2 makes the box reach from the root's origin up to 2, so the
  // root belongs at ground level.
  volume.center = {0, 1, 0};
  volume.size = {tuning::kPlayerVolumeWidth, 2, tuning::kPlayerVolumeDepth};
}

void AddTrades(Entity& player, Text& label) {
  Player& owner = player.AddComponent<Player>();
  owner.budget = tuning::kPlayerStartBudget;
  owner.budgetText = &label;
  // The data is used right after the component is added, so it has to exist by then.
  owner.data->isPlayer = true;
  // Templates are looked up while the player is being built, here and for the dollar below, so
  // they must be registered before this runs.
  owner.profitBubbleGO = Templates::Find(trade::kProfitBubblePath);
  owner.scaleAC = trade::BumpCurve(tuning::kWobbleHeight);
  owner.bubbleScaleAc = trade::PopCurve();
  owner.bubbleAlphaAC = trade::FadeOutCurve();
  PlayerCollision& trades = player.AddComponent<PlayerCollision>();
  trades.Dollar = Templates::Find(trade::kDollarPath);
  trades.time = tuning::kPickUpTime;
  trades.buyerWaitTime = tuning::kBuyerWaitTime;
  trades.languuWaitTime = tuning::kLanguuWaitTime;
}

}  // namespace

Entity& BuildPlayerCharacter(World& world) {
  Entity& player = world.CreateEntity("Player");
  player.tag = "Player";
  Transform& root = player.transform();
  Entity& meshCont = world.CreateEntity("MeshCont", &root);
  // The figure has a level of its own because its motions overwrite its position. The fruit holder
  // is its sibling under "MeshCont", so the load does not hop or spin with it.
  Entity& figure = world.CreateEntity("Figure", &meshCont.transform());
  trade::BuildFigure(world, figure.transform(), "Model", kPlayerLook);
  AddMoves(figure);
  Entity& holder = world.CreateEntity("FruitHolder", &meshCont.transform());
  holder.transform().SetLocalPosition({0, tuning::kFruitHolderHeight, tuning::kFruitHolderForward});
  // The label is made ahead of the trades, which keep a reference to it for showing the budget.
  Text& label = AddBudgetLabel(world, root);
  world.CreateEntity("ProfitBubblePos", &root).transform().SetLocalPosition({0, tuning::kProfitBubbleHeight, 0});
  AddBody(player);
  AddTrades(player, label);
  AddPlayerSteering(player);
  // The shadow hangs on the root and not on the figure, so it stays on the ground while the figure
  // jumps. Equal width and depth make it a circle.
  AddGroundShadow(world, root, tuning::kFigureShadowSize, tuning::kFigureShadowSize);
  return player;
}
