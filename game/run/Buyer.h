// Buyer: a buyer beside the road. Shows a speech bubble with its price and a row of
// wanted-fruit sprites, pulls handed fruit into its hands, marks delivered fruit
// with green circles and fades its bubble when the player leaves (or, wanting
// nothing, when the player comes near). Its price and quantity come from its own
// Gaussian draws. Seconds; distances in world units.
#pragma once
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/math/Quat.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Routine.h"
#include "game/core/MB.h"

class Buyer : public MB {
 public:
  int buyPrice = 0;   // paid per fruit
  int buyAmount = 0;  // fruit still wanted
  engine::Rng random;
  const engine::Template* fruitSprite = nullptr;  // one wanted-fruit sprite
  engine::Ref<engine::Entity> fruitPos;           // scene-set: holder of the wanted-fruit row
  engine::Ref<engine::Entity> playerPos;
  engine::Ref<engine::Animator> animator;  // bool "playerExit"
  engine::AnimationCurve ACalpha;          // bubble alpha over normalised fade time
  float time = 0;                          // scene-set: bubble fade length
  float fadeDistance = 0;                  // scene-set: approach distance for an idle buyer
  bool isSold = false;
  bool isFinished = false;
  int profit = 0;
  engine::Ref<engine::TextMesh> priceText;
  engine::Ref<engine::TextMesh> quantityText;
  std::shared_ptr<engine::Sprite> greenCircle;
  bool onetime = false;
  engine::Ref<engine::Entity> fruitParent;
  std::vector<engine::Ref<engine::Entity>> fruitSprites;

  Buyer();

  void Start() override;
  void Update() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Pulls the handed fruit in: marks the delivered sprites, moves and turns FruitParent.
  void TossFruitAtBuyer();
  void FadeSpeechBubble();

  double RandomGaussian(double mean, double stdDev);
  // buyPrice := the draw around `min` with deviation `max`; then buyAmount := a draw
  // around 3 with deviation 1 (both truncated toward zero).
  void SetRandomPrice(int min, int max);
  int GetPrice() const { return buyPrice; }
  void SetPrice(int price) { buyPrice = price; }
  int GetBuyAmount() const { return buyAmount; }
  void SetBuyAmount(int amount) { buyAmount = amount; }

  void ListFields(engine::FieldList& fields) override;

 private:
  void MakeFruitParent();
  void LayOutWantedRow();
  engine::Routine Animate();
  engine::Routine SpriteColorCor();
  engine::Routine MoveToPos(engine::Ref<engine::Entity> target, engine::Vec3 position, float duration);
  engine::Routine RotateToRot(engine::Ref<engine::Entity> target, engine::Quat rotation, float duration);
};
