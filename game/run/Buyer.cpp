// The buyer's set-up, its bubble fade, the hand-over moves and its price draws.
#include "game/run/Buyer.h"

#include "engine/core/Log.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderers.h"
#include "engine/scene/World.h"
#include "game/core/A.h"
#include "game/run/LabelColors.h"
#include "game/run/Player.h"
#include "game/run/PlayerCollision.h"
#include "game/run/Prices.h"
#include "toolkit/text/NumberText.h"

using namespace engine;

// Lays out the wanted-fruit row at Start, then reacts to the player through the distance check in
// Update and through trigger contact. Price and amount must be set before Start, which builds the
// label and the row from them. Contact starts routines that pull FruitParent in and colour the
// row; leaving starts the bubble's fade. The routines run across frames, so they look up the
// entities they move or colour again after each wait.
Buyer::Buyer() : random(NewObjectRng()) {}

void Buyer::Start() {
  if (TextMesh* label = priceText.Get()) {
    label->text = "$" + NumStr(buyPrice);
    label->color = Color::Bytes(0, 100, 0);
  }
  if (TextMesh* label = quantityText.Get()) label->color = Color::Bytes(0, 0, 139);
  if (!animator) animator = entity().GetComponentInChildren<Animator>(true);
  MakeFruitParent();
  // With nothing wanted no row is built, and Update may fade the bubble on approach.
  if (buyAmount != 0) LayOutWantedRow();
  // Looked up once, here; if no player exists yet, Update keeps returning early.
  if (::Player* player = A::Player()) playerPos = &player->entity();
}

void Buyer::MakeFruitParent() {
  Entity& parent = world().CreateEntity("FruitParent");
  Transform* hands = transform().Find("MeshCont/man2animation/FruitHolder");
  if (!hands) {
    // The fallback keeps fruitParent set, so the hand-over moves still have a target.
    Log::Error("Buyer '" + entity().name + "' has no MeshCont/man2animation/FruitHolder; its fruit goes to the buyer");
    hands = &transform();
  }
  parent.transform().SetParent(hands);
  fruitParent = &parent;
}

// A row of buyAmount sprites 3 / n apart, centred on (0, 1, -0.3) of fruitPos's parent.
void Buyer::LayOutWantedRow() {
  Entity* row = fruitPos.Get();
  if (!row) return;
  Vec3 sum{};
  int n = buyAmount;
  for (int i = 0; i < n && fruitSprite; ++i) {
    Entity& sprite = world().Instantiate(*fruitSprite, &row->transform());
    // The float factor comes first, so i / n is not an integer division: three sprites stand at x
    // = 0, 1 and 2.
    sprite.transform().SetLocalPosition({3.0f * i / n, 0, 0});
    sum = sum + sprite.transform().position();
    // Detached so that moving the row to the sprites' centre below does not drag them along.
    sprite.transform().SetParent(nullptr);
    fruitSprites.push_back(&sprite);
  }
  // The average of the positions becomes the row's origin: for x = 0, 1 and 2 that is the middle
  // sprite. The check avoids dividing by zero when no sprite was made.
  if (!fruitSprites.empty()) row->transform().SetPosition(sum / static_cast<float>(fruitSprites.size()));
  for (const Ref<Entity>& sprite : fruitSprites)
    if (sprite) sprite->transform().SetParent(&row->transform());
  // Comes last, so the reattached sprites move with the row to its final place.
  row->transform().SetLocalPosition({0, 1, -0.3f});
}

void Buyer::Update() {
  Entity* player = playerPos.Get();
  if (onetime || !player) return;
  if (Distance(transform().position(), player->transform().position()) < fadeDistance) {
    // Latches on the first approach even when fruit is wanted, so a buyAmount that reaches 0 later
    // starts no fade from here.
    onetime = true;
    if (buyAmount == 0) StartRoutine(Animate());
  }
}

void Buyer::OnTriggerStay(Collider& other) {
  if (!other.entity().CompareTag("Player")) return;
  PlayerCollision* trades = other.entity().GetComponent<PlayerCollision>();
  // Waits until the player's side reports that its fruit has been spawned.
  if (trades && trades->finishedSpawningFruit) TossFruitAtBuyer();
}

void Buyer::OnTriggerExit(Collider& other) {
  if (!other.entity().CompareTag("Player")) return;
  StartRoutine(Animate());
  if (Animator* a = animator.Get()) a->SetBool("playerExit", true);
}

void Buyer::TossFruitAtBuyer() {
  StartRoutine(SpriteColorCor());
  // Both moves take 0.3 s and run side by side with the colouring; each sets isFinished at its
  // end.
  StartRoutine(MoveToPos(fruitParent, {0, 0, 0}, 0.3f));
  StartRoutine(RotateToRot(fruitParent, Quat::Euler(0, 180, 0), 0.3f));
}

void Buyer::FadeSpeechBubble() { StartRoutine(Animate()); }

Routine Buyer::Animate() {
  LabelColors colors = LabelColors::Collect(entity());
  for (float timer = 0; timer <= time; timer += DT()) {
    // A fade of no length is not defined by the curve; it shows the curve's end.
    colors.ApplyAlpha(ACalpha.Evaluate(time > 0 ? timer / time : 1));
    co_await NextFrame();
  }
  // The last step can fall short of the full time: with time 1 and frames of 0.4 s the curve is
  // read at 0, 0.4 and 0.8. Hiding the bubble finishes the fade.
  if (Transform* bubble = transform().Find("MeshCont/SpeechBubbleCont")) bubble->entity().SetActive(false);
}

// Turns the row green from its first sprite on, one every 0.1 s, up to the number
// of fruit delivered so far.
Routine Buyer::SpriteColorCor() {
  for (int i = 0;; ++i) {
    Entity* row = fruitPos.Get();
    // Evaluated again on each pass, so a buyAmount that drops meanwhile lengthens the run. With 5
    // sprites and 3 still wanted, the limit is 2 and sprites 0 and 1 turn green.
    if (!row || i >= row->transform().childCount() - buyAmount) co_return;
    if (auto* sprite = row->transform().GetChild(i)->entity().GetComponent<SpriteRenderer>()) {
      sprite->sprite = greenCircle;
      sprite->color = Color::White();
    }
    co_await Wait(0.1f);
  }
}

Routine Buyer::MoveToPos(Ref<Entity> target, Vec3 position, float duration) {
  if (!target) co_return;
  Vec3 start = target->transform().localPosition();
  for (float t = 0;;) {
    t += DT() / duration;
    // Clamping lands the target exactly on `position` however long the last frame was: with 0.2 s
    // frames and a duration of 0.3, t is 0.67, then 1.33, taken as 1.
    if (Entity* e = target.Get()) e->transform().SetLocalPosition(start + (position - start) * Clamp01(t));
    co_await NextFrame();
    if (t >= 1) break;
  }
  // Also reached when the target vanished on the way, but not when it was empty at the start.
  isFinished = true;
}

Routine Buyer::RotateToRot(Ref<Entity> target, Quat rotation, float duration) {
  if (!target) co_return;
  Quat start = target->transform().localRotation();
  for (float t = 0;;) {
    t += DT() / duration;
    if (Entity* e = target.Get()) e->transform().SetLocalRotation(Lerp(start, rotation, Clamp01(t)));
    co_await NextFrame();
    if (t >= 1) break;
  }
  isFinished = true;
}

// The :: is needed because this member hides the free function of the same name.
double Buyer::RandomGaussian(double mean, double stdDev) { return ::RandomGaussian(random, mean, stdDev); }

void Buyer::SetRandomPrice(int min, int max) {
  buyPrice = static_cast<int>(RandomGaussian(min, max));
  // Both draws advance the same generator, so swapping them changes the results for a given seed.
  // A draw of 0.6 truncates to 0, a buyer who wants nothing.
  buyAmount = static_cast<int>(RandomGaussian(3, 1));
}

void Buyer::ListFields(FieldList& fields) {
  fields.push_back(MakeField("buyPrice", buyPrice));
  fields.push_back(MakeField("buyAmount", buyAmount));
  fields.push_back(MakeField("time", time));
  fields.push_back(MakeField("fadeDistance", fadeDistance));
  fields.push_back(MakeField("profit", profit));
}
